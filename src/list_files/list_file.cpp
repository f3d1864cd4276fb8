/*
 * Reads and writes numbered fixed-size records, keeping a session's changes in a copy until it
 * closes. list_file_attach starts the session, the first list_write makes the copy, and list_data
 * then steers both reads and writes to it. Failed writes are counted in the list, and list_close
 * commits the copy only if that count is still zero.
 */
#include "list_files/list_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "context/messages.h"
#include "platform/file_lock.h"

namespace velkor {

namespace {

std::string format_text(const char* format, long long a, long long b = 0, long long c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Records count from 1: with 128-byte records, record 3 starts at 256. The cast comes before the
// multiplication so that large offsets do not overflow an int.
std::int64_t offset_of(const ListFile& list, int record) {
    return static_cast<std::int64_t>(record - 1) * list.record_size;
}

// Positions the file at the offset unless the last transfer left it there.
bool position_at(ListFile& list, std::int64_t offset, std::int64_t& found) {
    found = offset;
    if (list.position == offset) return true;
    found = list_data(list).seek(offset);
    list.position = found;
    return found == offset;
}

// Begins the session's new version as a copy of the whole file; false, with
// nothing begun, when that fails.
bool start_copy(ListFile& list) {
    auto copy = std::make_unique<FileReplacement>();
    if (copy->begin(list.path, FileReplacement::TargetLock::AlreadyHeld) !=
        FileReplacement::Start::Ready)
        return false;
    // A file longer than the list can use (a sparse giant) is copied only as
    // far as its records reach.
    const std::int64_t length =
        std::min(list.file.length(), offset_of(list, list.most_records + 1));
    if (length < 0) return false;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    if (list.file.read_at(0, bytes) != bytes.size()) return false;
    if (!bytes.empty() && copy->file().write_at(0, bytes) != bytes.size()) return false;
    if (!copy->keeps_owner())
        report_warning(
            copy->owner_change_text(std::filesystem::path(list.path).filename().string()));
    // The list takes the copy only after every step has succeeded. The old position belonged to
    // the original file, so -1 forces a seek in the copy.
    list.copy = std::move(copy);
    list.position = -1;
    return true;
}

void count_write_failure(ListFile& list) {
    ++list.write_failures;
    // The first failure is only counted; the second turns writing off, and testing writable keeps
    // the message from appearing again.
    if (list.write_failures >= 2 && list.writable) {
        list.writable = false;
        report_error(list.texts->write_failed);
    }
}

}  // namespace

// After a false answer the file is closed and must not be used.
bool lock_new_list_file(File& file, std::string_view name) {
    if (lock_for_writing(file.descriptor()) == LockResult::Held) return true;
    report_warning(std::string(name) + " is in use by another VELKOR.");
    file.close();
    return false;
}

void list_file_attach(ListFile& list, File file, std::string path, bool writable, int record_size,
                      int most_records, const ListFileTexts& texts) {
    list.copy.reset();
    list.file = std::move(file);
    list.path = std::move(path);
    list.record_size = record_size;
    list.most_records = most_records;
    // Only the address is kept, so the texts must outlive the session.
    list.texts = &texts;
    list.position = -1;
    list.write_failures = 0;
    list.writable = writable;
}

bool list_read(ListFile& list, int record, std::span<std::uint8_t> buffer) {
    const std::int64_t offset = offset_of(list, record);
    std::int64_t found = 0;
    bool whole = false;
    if (!position_at(list, offset, found)) {
        report_error(format_text(list.texts->seek_on_read, offset));
    } else {
        const std::size_t got = list_data(list).read_at(offset, buffer);
        list.position = offset + static_cast<std::int64_t>(got);
        whole = got == buffer.size();
        if (!whole) report_error(format_text(list.texts->short_read, static_cast<long long>(got)));
    }
    // A partial read is wiped too: if 40 of 64 bytes arrive, the caller gets 64 zeros, not a
    // broken record.
    if (!whole) std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
    return whole;
}

bool list_write(ListFile& list, int record, std::span<const std::uint8_t> buffer) {
    if (!list.writable) return false;
    const std::int64_t offset = offset_of(list, record);
    // A failed copy leaves none behind, so the next write tries again; a second failure ends
    // writing.
    if (!list.copy && !start_copy(list)) {
        report_error(
            format_text(list.texts->short_write, static_cast<long long>(buffer.size()), 0, offset));
        count_write_failure(list);
        return false;
    }
    std::int64_t found = 0;
    if (!position_at(list, offset, found)) {
        report_error(format_text(list.texts->seek_on_write, offset, found));
        count_write_failure(list);
        return false;
    }
    const std::size_t put = list_data(list).write_at(offset, buffer);
    list.position = offset + static_cast<std::int64_t>(put);
    if (put != buffer.size()) {
        report_error(format_text(list.texts->short_write, static_cast<long long>(buffer.size()),
                                 static_cast<long long>(put), offset));
        count_write_failure(list);
        return false;
    }
    return true;
}

const File& list_data(const ListFile& list) { return list.copy ? list.copy->file() : list.file; }

void list_close(ListFile& list) {
    if (!list.file.is_open()) return;
    // One failed write gives up the whole session, even if later writes succeeded.
    if (list.write_failures > 0) {
        // The session's changes are lost with the copy; say so unless the
        // user was already told to stop and make a copy.
        if (list.writable) report_error(list.texts->write_failed);
    } else if (list.copy && !list.copy->commit()) {
        report_error(list.texts->write_failed);
    }
    // The original is closed last, so a lock held on its descriptor lasts through the commit.
    list.copy.reset();
    list.file.close();
    list.position = -1;
}

}  // namespace velkor
