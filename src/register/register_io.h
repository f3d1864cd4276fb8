#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/file.h"
#include "register/pending_writes.h"

namespace velkor {

// The open register file and the positioned transfers that every reader and
// writer of the register goes through.
File& register_file();

// Where the register lives and how writing to it has gone.
struct RegisterFileState {
    std::string location;            // where VELKOR.REG is looked for ("" current directory)
    std::string previous_location;   // where the last register was opened
    bool reopening = false;          // an intermediate save: the ledger stays as it is
    std::int64_t last_position = 0;  // reached by the last positioning, for the reports
    int write_failures = 0;          // failed writes and flushes since start-up
    int read_failures = 0;           // failed reads since start-up
    // Where the rollback journal of in-place changes goes; "" when writes go
    // straight to the file (a copy being built, the command line's copy).
    std::string journal_path;
};
RegisterFileState& register_file_state();

// True when the whole span was read at the offset. A failure is reported,
// leaves the buffer zeroed and marks the offset: nothing is written there
// until it has been read successfully again.
bool read_at(std::int32_t offset, std::span<std::uint8_t> buffer);
// True when the whole span was written at the offset. A failure is reported
// and counted; from the second one on the register is read-only. Nothing is
// written while the register is read-only. While the journal is on, the
// bytes are held back (reads see them) until the change is committed
// (atomic_change.h).
bool write_at(std::int32_t offset, std::span<const std::uint8_t> buffer);
// As write_at, straight to the file whether or not the journal is on.
bool write_through(std::int32_t offset, std::span<const std::uint8_t> buffer);
// The writes held back for the change under way.
PendingWrites& held_register_writes();
// Counts a failed write or flush that was reported elsewhere.
void count_write_failure();
// Flushes what was written to the disk, when anything was since the file was
// opened or last flushed; a failure is reported and counted as a write
// failure.
bool flush_register_file();
// Closes the register file; the handle is gone either way, and so are
// writes still held back, and the journal is off. A failure counts as a
// write failure, since what was written may not have reached the disk.
bool close_register_file();
// Sets the length of the register file; a failure is reported and counted
// as a write failure.
bool set_register_length(std::int64_t length);
// Forgets the offsets of failed reads (a different register is opened).
void forget_failed_reads();

// Blocks of the register file read while BlockReads live, indexed by block
// number; a block not read (or past the file's end) holds no bytes that
// count. A block's bytes are left unset until read: they are all overwritten.
// The blocks of a file image handed over whole share its bytes. Buffers the
// blocks allocated themselves are kept for the next pass, so that each pass
// reads into memory already mapped.
struct FileBlock {
    std::shared_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
    bool read = false;   // bytes holds the block as the file has it
    bool owned = false;  // bytes was allocated here, not taken from an image
};
struct FileBlocks {
    int users = 0;  // BlockReads alive
    std::vector<FileBlock> blocks;
};

// The register file and what the transfers through it keep, held by the
// register object.
struct RegisterFileAccess {
    File file;
    RegisterFileState state;
    std::set<std::int32_t> failed_reads;  // offsets not to be written until read again
    PendingWrites held_writes;
    FileBlocks blocks;
};

// While one lives, reads of the register file are served from blocks of it
// read whole when first reached, for the passes that read every table entry
// or every transaction; writes keep the blocks current. Closing the file or
// setting its length drops them. A file in memory is read as it is.
class BlockReads {
  public:
    BlockReads();
    // With the blocks taken from `image`, the first `length` bytes of the file
    // just read or written whole: none of them is read again.
    BlockReads(std::shared_ptr<std::uint8_t[]> image, std::int64_t length);
    ~BlockReads();
    BlockReads(const BlockReads&) = delete;
    BlockReads& operator=(const BlockReads&) = delete;
};

}  // namespace velkor
