#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/memory_file.h"

namespace velkor {

// A file read and written only at explicit positions (pread/pwrite). Reads
// and writes loop until the whole range is transferred, the file ends or an
// error occurs, and answer the number of bytes transferred. Writes, flushes,
// length changes and renames pass through the fault layer (file_faults.h).
class File {
  public:
    enum class Mode { ReadWrite, ReadOnly };

    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    // Opens an existing file; false when it cannot be opened in that mode.
    // It never waits: a FIFO opens at once, with or without a writer.
    bool open(const std::string& path, Mode mode);
    // Creates the file for reading and writing, readable and writable by its
    // owner only. An existing file is truncated in place; a symbolic link in
    // the last component is not followed.
    bool create(const std::string& path);
    // Creates a file that must not exist yet, readable and writable by its
    // owner only; a symbolic link in its place counts as existing.
    bool create_new(const std::string& path);
    // Makes a file that lives in memory only, under no name on any disk, for
    // a private working copy, holding the first `length` bytes of `source`;
    // it is gone when closed. False (closed) when they could not all be read
    // or there was no memory for them.
    bool read_into_memory(const File& source, std::int64_t length);
    // Opens an existing file for reading only, failing on a symbolic link and
    // never waiting (a FIFO opens at once).
    bool open_no_follow(const std::string& path);
    bool is_open() const { return fd_ >= 0 || memory_; }
    // The bytes of a file made in memory; null for a file on a disk.
    const MemoryFile* memory() const { return memory_.get(); }
    MemoryFile* memory() { return memory_.get(); }
    // False for a directory, a FIFO, a device: nothing a data file can be.
    bool is_regular() const;
    int descriptor() const { return fd_; }  // -1 for a file in memory

    // Positions the file at the offset; answers the position reached, -1
    // when positioning failed.
    std::int64_t seek(std::int64_t offset) const;

    std::size_t read_at(std::int64_t offset, std::span<std::uint8_t> out) const;
    std::size_t write_at(std::int64_t offset, std::span<const std::uint8_t> data) const;

    std::int64_t length() const;  // -1 when it cannot be told
    bool set_length(std::int64_t length) const;
    bool sync() const;
    // True when something was written or the length set through this handle
    // since it was opened or last flushed (always for a file it created).
    bool unsynced() const { return unsynced_; }
    bool close();  // false when closing reported an error; the handle is gone either way

  private:
    int fd_ = -1;
    std::unique_ptr<MemoryFile> memory_;
    mutable bool unsynced_ = false;
};

// A write past the process's file-size limit then fails like any other
// failed write (EFBIG) instead of ending the process with SIGXFSZ.
void let_oversized_writes_fail();
// Renames `from` to `to` in the same directory, replacing `to` in one step.
// False when nothing was replaced.
bool replace_file(const std::string& from, const std::string& to);
// The directory that holds `path`: "." for a bare name.
std::string directory_of(const std::string& path);
// Flushes the directory that holds `path`, so that a name just given there
// survives a power cut.
bool sync_directory_of(const std::string& path);

// Removes the name; false when it could not be removed (or was not there).
bool remove_file(const std::string& path);

}  // namespace velkor
