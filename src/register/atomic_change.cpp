/*
 * Turns the held-back register writes into one step on the disk and undoes a step that was
 * interrupted. Open AtomicChange objects are counted, and while the count is above zero a commit
 * request leaves the writes held. The commit that finds the count at zero saves the old bytes to
 * the journal, writes and flushes the new ones, then removes the journal.
 * recover_and_start_journal() has to run first, as it sets the journal path that commits use.
 */
#include "register/atomic_change.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "context/messages.h"
#include "platform/rollback_journal.h"
#include "register/open_register.h"
#include "register/register_io.h"
#include "register/wholesale_change.h"

namespace velkor {

namespace {

using HeldRanges = std::map<std::int64_t, std::vector<std::uint8_t>>;

// The register's bytes that the held ranges will overwrite, and its length.
bool journal_of(const HeldRanges& held, RollbackJournal& journal) {
    const File& file = register_file();
    journal.length = file.length();
    if (journal.length < 0) return false;
    for (const auto& [offset, bytes] : held) {
        if (offset >= journal.length) continue;  // beyond the old end: cut off by the length
        JournalRegion region;
        region.offset = offset;
        // Only bytes that exist now can be saved: in a register of 1000 bytes, a range of 30 bytes
        // at 990 gives a region of 10.
        region.bytes.resize(static_cast<std::size_t>(std::min<std::int64_t>(
            static_cast<std::int64_t>(bytes.size()), journal.length - offset)));
        if (file.read_at(offset, region.bytes) != region.bytes.size()) return false;
        journal.regions.push_back(std::move(region));
    }
    return true;
}

bool commit_now() {
    if (held_register_writes().empty()) return true;
    const TerminationHold hold;
    const HeldRanges held = held_register_writes().take();
    const std::string path = register_file_state().journal_path;
    RollbackJournal journal;
    const std::optional<FileIdentity> identity = identity_of(link_target(register_path()));
    // The old bytes are read here, before the loop below overwrites them. A failure to read them
    // or to identify the file means no journal is written.
    const bool journalled =
        journal_of(held, journal) && identity && write_journal(path, journal, *identity);
    bool written = true;
    // The write stands before `&& written` so that the remaining ranges are still attempted after
    // one has failed.
    for (const auto& [offset, bytes] : held)
        written = write_through(static_cast<std::int32_t>(offset), bytes) && written;
    written = flush_register_file() && written;
    // The change is complete on the disk once its journal is gone.
    if (journalled) remove_file(path);
    if (!journalled) {
        report_error("Could not write " + path +
                     ": VELKOR.REG was changed without the copy that guards it.");
        count_write_failure();
    }
    return journalled && written;
}

}  // namespace

AtomicChange::AtomicChange() { ++open_register().open_changes; }

// The result is lost here, so a caller that must know whether the change was recorded calls
// commit() itself. hold_ is released only after this body has run.
AtomicChange::~AtomicChange() { commit(); }

bool AtomicChange::commit() {
    if (!open_) return true;
    // Cleared first so that the destructor, or a second call, does not lower the count again. With
    // two nested changes the inner commit takes the count from 2 to 1 and answers true with the
    // writes still held; the outer one takes it to 0 and writes them.
    open_ = false;
    --open_register().open_changes;
    return commit_register_writes();
}

bool commit_register_writes() { return open_register().open_changes > 0 || commit_now(); }

bool register_writes_held() { return !held_register_writes().empty(); }

std::string journal_path_for(const std::string& register_path) {
    // Built from the link's target, so the journal lies beside the real file.
    return link_target(register_path) + ".undo";
}

bool change_left_unfinished(const std::string& register_path, std::int64_t file_length) {
    RollbackJournal journal;
    return read_journal(journal_path_for(register_path), file_length, journal) ==
           JournalFound::Complete;
}

bool recover_and_start_journal(const File& file, const std::string& register_path) {
    const std::string path = journal_path_for(register_path);
    RollbackJournal journal;
    switch (read_journal(path, file.length(), journal)) {
        case JournalFound::None:
            break;
        case JournalFound::Incomplete:
            // Written only before the register was touched: nothing to undo.
            remove_file(path);
            break;
        case JournalFound::Unreadable:
            report_error(path +
                         " cannot be read: VELKOR.REG may be part-way through a change, and "
                         "is opened read-only.");
            return false;
        case JournalFound::Complete:
            if (!play_back(journal, file)) {
                report_error(
                    "VELKOR.REG could not be put back as it was before a change that "
                    "did not end. It is opened read-only; " +
                    path + " is kept for the next time.");
                return false;
            }
            remove_file(path);
            break;
    }
    // Reached only when no journal remains to be played back; on a refusal the path stays as it
    // was.
    register_file_state().journal_path = path;
    return true;
}

}  // namespace velkor
