#pragma once

#include <string>

#include "platform/file.h"

namespace velkor {

// Builds a new version of a data file beside it, under a fixed name (the
// file's name followed by ".new"), and puts it in the file's place in one
// step only when it is complete. Until then the old file is untouched; a
// crash leaves at most the new version under its own name, which the next
// replacement removes before it starts and nothing ever reads.
class FileReplacement {
  public:
    enum class Start { Ready, InUse, Failed };
    // Whether begin takes the lock of the file being replaced, or the caller
    // already holds it through a file of its own.
    enum class TargetLock { Take, AlreadyHeld };

    FileReplacement() = default;
    ~FileReplacement();  // abandons a replacement that was not committed
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Starts the replacement of `path`: locks an existing file there (held
    // until the end), removes a new version left by an earlier run and
    // creates the new version empty, locked, readable and writable by its
    // owner only, without following a symbolic link. InUse: another program
    // holds the lock of the file or of the new version; nothing was changed.
    // Failed: the new version could not be made.
    Start begin(const std::string& path, TargetLock lock = TargetLock::Take);

    // The new version, open for reading and writing.
    File& file() { return new_version_; }
    const File& file() const { return new_version_; }
    const std::string& new_version_path() const { return new_version_path_; }

    // Flushes the new version to the disk, renames it over the file and
    // flushes the directory. True when the new version is now the file: it
    // stays open in file(), locked (directory_flushed() tells whether the
    // new name has reached the disk too). False: the replacement was
    // abandoned and the old file is as it was.
    bool commit();
    bool directory_flushed() const { return directory_flushed_; }

    // Closes and removes the new version; the old file stays as it was.
    void abandon();

  private:
    std::string path_;
    std::string new_version_path_;
    File old_;  // open only to hold the lock of the file being replaced
    File new_version_;
    bool active_ = false;
    bool directory_flushed_ = false;
};

}  // namespace velkor
