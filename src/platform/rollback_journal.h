#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file.h"
#include "platform/file_identity.h"
#include "platform/memory_file.h"

namespace velkor {

// A rollback journal: the bytes that a change of a file in place is about
// to overwrite, and the file's length before it, kept in a file of their
// own beside it while the change is made. Written whole and flushed before
// the first byte of the file changes, removed once the change has reached
// the disk, it is found only after a change that did not end; playing it
// back puts the file as it was before that change. A checksum over the
// whole journal tells a complete journal from one cut short, which was
// left before the file was touched and is only to be removed.
struct JournalRegion {
    std::int64_t offset = 0;
    std::vector<std::uint8_t> bytes;  // as they were before the change
};

struct RollbackJournal {
    std::int64_t length = 0;  // of the file before the change
    std::vector<JournalRegion> regions;
};

// Writes the journal at `path` (replacing one there), with the permissions,
// owner and group of the file it belongs to, as far as the process may give
// them, and flushes it and its directory. False when any step failed; then
// nothing is left at `path`.
bool write_journal(const std::string& path, const RollbackJournal& journal,
                   const FileIdentity& like);

// Unreadable: a journal is there but cannot be opened (its permissions).
enum class JournalFound { None, Complete, Incomplete, Unreadable };
// Reads the journal at `path` of a change of a file now `file_length` bytes
// long. A change in place never shortens its file, so a journal that gives
// a longer old length is not one of its changes, and counts as incomplete,
// as does a journal too large to be one (it is not read).
JournalFound read_journal(const std::string& path, std::int64_t file_length,
                          RollbackJournal& journal);

// Puts the journal's bytes back into the file and the file's length as it
// was, then flushes it. False when a step failed.
bool play_back(const RollbackJournal& journal, const File& file);
// The same on a copy of the file held in memory, whose bytes then count as
// the ones it started with. False when there was no memory for its length.
bool play_back(const RollbackJournal& journal, MemoryFile& copy);

}  // namespace velkor
