#pragma once

#include <cstdint>
#include <string>

#include "platform/file.h"
#include "platform/termination.h"

namespace velkor {

// Every change of the register in place is made as one step through a
// rollback journal beside it (VELKOR.REG.undo, platform/rollback_journal.h):
// the writes of a change are held back (reads see them) until it is
// committed; then the bytes they will overwrite go to the journal, which is
// flushed, the writes go to the register, which is flushed, and the journal
// is removed. A program stopped at any point leaves the register as it was
// before the change or as it is after it: the next opening for writing
// plays a complete journal back.
//
// Writes made outside an AtomicChange form one change up to the next
// commit_register_writes(), which a save, closing the register and the start
// of a change of the whole file call. An AtomicChange groups everything
// written while it lives, saves included, into one change, committed when
// the outermost one ends; a termination signal meanwhile is acted on only
// after it. A caller that files many lines as one change:
//
//     AtomicChange change;
//     ... file the lines, save_changes() ...
//     const bool recorded = change.commit();
class AtomicChange {
  public:
    AtomicChange();
    ~AtomicChange();  // commits when commit() was not called
    AtomicChange(const AtomicChange&) = delete;
    AtomicChange& operator=(const AtomicChange&) = delete;

    // Ends this change; the outermost one commits what was written. True
    // when everything reached the register.
    bool commit();

  private:
    TerminationHold hold_;
    bool open_ = true;
};

// Commits the writes held back, unless an AtomicChange is open. True when
// nothing was held or everything held reached the register: a failure is
// reported and counted as a failed write. When the journal itself cannot be
// written (a full disk), the change is still written, without it, and the
// failure reported.
bool commit_register_writes();
// True while writes are held back for a change not yet committed.
bool register_writes_held();

// The journal of the register at `register_path`.
std::string journal_path_for(const std::string& register_path);

// Before anything reads the register at `register_path`, just opened for
// writing with its lock held: a complete journal beside it is played back
// into `file` and removed, an incomplete one is removed, and the journal is
// turned on for the changes to come. False (reported) when a journal could
// not be played back: it is left for the next opening, and the register is
// to be used read-only.
bool recover_and_start_journal(const File& file, const std::string& register_path);

// True when a complete journal lies beside the register at `register_path`,
// now `file_length` bytes long: a change of it did not end.
bool change_left_unfinished(const std::string& register_path, std::int64_t file_length);

}  // namespace velkor
