#pragma once

#include <optional>
#include <string>

#include "platform/file.h"
#include "platform/file_replacement.h"
#include "platform/termination.h"
#include "register/register_io.h"

namespace velkor {

// A change that rewrites the open register as a whole (new limits, the
// new-year carry-over, validation) is made on a copy beside it, which
// replaces VELKOR.REG only when the change is complete. A termination
// signal meanwhile is held until the change has ended either way (finish or
// abandon).
class WholesaleChange {
  public:
    WholesaleChange() { hold_.emplace(); }
    ~WholesaleChange();  // abandons a change that was not finished
    WholesaleChange(const WholesaleChange&) = delete;
    WholesaleChange& operator=(const WholesaleChange&) = delete;

    // Copies the saved register file to its new version and makes the copy
    // the register file. False (reported) when the copy cannot be made; then
    // the file is as it was and the ledger has been read back from it.
    bool begin();
    // A new register instead: the new version made through replacement(),
    // already sized, becomes the register file. When the change is
    // abandoned no register is loaded.
    void begin_new_file();
    FileReplacement& replacement() { return replacement_; }

    // When no transfer of the register failed since begin, the copy takes
    // the place of VELKOR.REG and stays the register file. Otherwise, or
    // when that replacement fails, the copy is removed, the old file is the
    // register file again, the ledger is read back from it and the Error
    // `not_done` says what was not done. True when the change is in place.
    bool finish(const std::string& not_done);
    // The change ends here without a word: as finish does on a failure.
    void abandon();

  private:
    std::optional<TerminationHold> hold_;
    FileReplacement replacement_;
    File old_;                              // the register file being replaced, with its lock
    std::optional<BlockReads> copy_reads_;  // the copy's bytes, kept while the change lasts
    std::string journal_;                   // the old file's journal, off while the copy is written
    bool active_ = false;
    bool new_file_ = false;
};

// True while a wholesale change is under way and a read or write of the
// register has failed since it began: the change must stop at once.
bool wholesale_change_failed();

// The path of the register file that was opened last.
std::string register_path();

// The register file (the new version of `replacement`) put in the place of
// the file it replaces, flushed first, and kept as the register file. False
// (the new version removed and closed) when it could not be.
bool commit_register_file(FileReplacement& replacement);

// Transfers of the register, reads and writes together, that failed so far.
int register_transfer_failures();

}  // namespace velkor
