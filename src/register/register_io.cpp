#include "register/register_io.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/open_register.h"

namespace velkor {

namespace {

// Everything below works on the file of the register in use.
RegisterFileAccess& access() { return open_register().file; }

// The size of the blocks of BlockReads.
constexpr std::int32_t kBlockSize = 256 * 1024;

// Copies the span from the blocks, reading those not yet read; false when
// the file ends before the span does (the caller reads it directly).
bool read_from_blocks(std::int32_t offset, std::span<std::uint8_t> buffer) {
    RegisterFileAccess& io = access();
    std::size_t done = 0;
    while (done < buffer.size()) {
        const std::int64_t at = static_cast<std::int64_t>(offset) + static_cast<std::int64_t>(done);
        const auto number = static_cast<std::size_t>(at / kBlockSize);
        if (number >= io.blocks.blocks.size()) io.blocks.blocks.resize(number + 1);
        FileBlock& block = io.blocks.blocks[number];
        if (!block.read) {
            if (!block.bytes) {
                block.bytes = std::make_shared_for_overwrite<std::uint8_t[]>(kBlockSize);
                block.owned = true;
            }
            block.size = io.file.read_at(static_cast<std::int64_t>(number) * kBlockSize,
                                         {block.bytes.get(), kBlockSize});
            block.read = true;
        }
        const std::size_t within = static_cast<std::size_t>(at % kBlockSize);
        if (within >= block.size) return false;
        const std::size_t take = std::min(block.size - within, buffer.size() - done);
        std::copy_n(block.bytes.get() + within, take,
                    buffer.begin() + static_cast<std::ptrdiff_t>(done));
        done += take;
        if (done < buffer.size() && block.size < static_cast<std::size_t>(kBlockSize)) return false;
    }
    return true;
}

// Brings the blocks already read up to date with bytes just written.
void write_to_blocks(std::int32_t offset, std::span<const std::uint8_t> data) {
    std::vector<FileBlock>& blocks = access().blocks.blocks;
    for (std::size_t number = 0; number < blocks.size(); ++number) {
        FileBlock& block = blocks[number];
        if (!block.read) continue;
        const std::int64_t start = static_cast<std::int64_t>(number) * kBlockSize;
        const std::int64_t end = start + static_cast<std::int64_t>(block.size);
        const std::int64_t first = std::max<std::int64_t>(start, offset);
        const std::int64_t last =
            std::min<std::int64_t>(end, offset + static_cast<std::int64_t>(data.size()));
        if (first >= last) continue;
        std::copy(data.begin() + (first - offset), data.begin() + (last - offset),
                  block.bytes.get() + (first - start));
    }
}

// Marks every block unread, keeping the buffers allocated here for reuse and
// letting go of the bytes of an image.
void drop_blocks() {
    for (FileBlock& block : access().blocks.blocks) {
        block.read = false;
        block.size = 0;
        if (!block.owned) block.bytes.reset();
    }
}

std::string format_report(const char* format, long long a, long long b, long long c = 0) {
    char text[120];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Positioned transfers need no seek: the offset counts as reached when the
// file is open and the offset is one a seek could reach (what a failed seek
// would report otherwise).
bool position_at(std::int32_t offset) {
    const bool reachable = access().file.is_open() && offset >= 0;
    access().state.last_position = reachable ? offset : -1;
    return reachable;
}

// Whether the bytes may go to the offset; a refusal is reported (and a
// position that cannot be reached counted as a failed write).
bool may_write(std::int32_t offset, std::size_t size) {
    if (ledger().read_only) return false;
    if (access().failed_reads.count(offset) != 0) {
        report_internal_error(format_report(
            "Write refused: the data at offset=%lld could not be read. num requested=%lld", offset,
            static_cast<long long>(size)));
        return false;
    }
    if (!position_at(offset)) {
        report_internal_error(format_report("LSEEK on write failed. Sought=%lld  found=%lld",
                                            offset, access().state.last_position));
        count_write_failure();
        return false;
    }
    return true;
}

bool write_to_file(std::int32_t offset, std::span<const std::uint8_t> buffer) {
    const std::size_t put = access().file.write_at(offset, buffer);
    if (put != buffer.size()) {
        report_internal_error(format_report(
            "Incomplete write: num requested=%lld num written=%lld offset=%lld",
            static_cast<long long>(buffer.size()), static_cast<long long>(put), offset));
        drop_blocks();  // some of the bytes may have reached the file
        count_write_failure();
        return false;
    }
    write_to_blocks(offset, buffer);
    return true;
}

}  // namespace

// Counts one failed write; from the second on, nothing more reaches the file.
void count_write_failure() {
    ++access().state.write_failures;
    if (access().state.write_failures >= 2 && !ledger().read_only) {
        ledger().read_only = true;
        report_error(
            "Error during writing to VELKOR.REG file. Please exit, make copy of file, and retry "
            "operation.");
    }
}

PendingWrites& held_register_writes() { return access().held_writes; }

File& register_file() { return access().file; }
RegisterFileState& register_file_state() { return access().state; }

bool read_at(std::int32_t offset, std::span<std::uint8_t> buffer) {
    RegisterFileAccess& io = access();
    bool whole = false;
    if (!position_at(offset)) {
        report_internal_error(format_report("LSEEK on read failed. Sought=%lld  found=%lld", offset,
                                            io.state.last_position));
    } else if (io.blocks.users > 0 && !io.file.memory() && read_from_blocks(offset, buffer)) {
        whole = true;
    } else {
        // Records added by the change under way lie past the file's end.
        const std::size_t got = io.file.read_at(offset, buffer);
        whole =
            got == buffer.size() ||
            io.held_writes.covers(std::int64_t{offset} + static_cast<std::int64_t>(got),
                                  std::int64_t{offset} + static_cast<std::int64_t>(buffer.size()));
        if (!whole) {
            report_internal_error(format_report(
                "Incomplete read: num requested=%lld num read=%lld offset=%lld",
                static_cast<long long>(buffer.size()), static_cast<long long>(got), offset));
        }
    }
    if (whole) {
        io.held_writes.overlay(offset, buffer);
        io.failed_reads.erase(offset);
    } else {
        std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
        io.failed_reads.insert(offset);
        ++io.state.read_failures;
    }
    return whole;
}

bool write_at(std::int32_t offset, std::span<const std::uint8_t> buffer) {
    if (!may_write(offset, buffer.size())) return false;
    if (access().state.journal_path.empty()) return write_to_file(offset, buffer);
    access().held_writes.add(offset, buffer);
    return true;
}

bool write_through(std::int32_t offset, std::span<const std::uint8_t> buffer) {
    return may_write(offset, buffer.size()) && write_to_file(offset, buffer);
}

bool flush_register_file() {
    // Nothing written since the last flush: there is nothing to send.
    if (!access().file.unsynced() || access().file.sync()) return true;
    report_internal_error("Flushing VELKOR.REG to the disk failed.");
    count_write_failure();
    return false;
}

bool close_register_file() {
    drop_blocks();
    access().held_writes.clear();
    access().state.journal_path.clear();
    if (access().file.close()) return true;
    count_write_failure();
    return false;
}

bool set_register_length(std::int64_t length) {
    drop_blocks();
    if (!ledger().read_only && access().file.set_length(length)) return true;
    report_error("Could not set the length of VELKOR.REG.");
    count_write_failure();
    return false;
}

void forget_failed_reads() { access().failed_reads.clear(); }

BlockReads::BlockReads() { ++access().blocks.users; }

BlockReads::BlockReads(std::shared_ptr<std::uint8_t[]> image, std::int64_t length) : BlockReads() {
    drop_blocks();
    std::vector<FileBlock>& blocks = access().blocks.blocks;
    const auto count = static_cast<std::size_t>((length + kBlockSize - 1) / kBlockSize);
    if (blocks.size() < count) blocks.resize(count);
    for (std::size_t number = 0; number < count; ++number) {
        const std::int64_t start = static_cast<std::int64_t>(number) * kBlockSize;
        blocks[number] = {
            std::shared_ptr<std::uint8_t[]>(image, image.get() + start),
            static_cast<std::size_t>(std::min<std::int64_t>(kBlockSize, length - start)), true,
            false};
    }
}

BlockReads::~BlockReads() {
    if (--access().blocks.users == 0) drop_blocks();
}

}  // namespace velkor
