#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "platform/file_identity.h"

namespace velkor {

// Builds a new version of a data file beside it, under a fixed name (the
// file's name followed by ".new"), and puts it in the file's place in one
// step only when it is complete. Until then the old file is untouched; a
// crash leaves at most the new version under its own name, which the next
// replacement removes before it starts and nothing ever reads. The new
// version has the old file's permissions and, where the process may give
// them, its owner and group.
class FileReplacement {
  public:
    enum class Start { Ready, InUse, Failed };
    // Whether begin takes the lock of the file being replaced (a file
    // destroyed for a new one: a symbolic link in its place is replaced
    // itself, never followed), or the caller already holds it through the
    // file it has open (a register, a list file: the links to it are
    // followed, and the new version is built beside the file they lead to
    // and replaces it, the links staying as they are).
    enum class TargetLock { Take, AlreadyHeld };

    FileReplacement() = default;
    ~FileReplacement();  // abandons a replacement that was not committed
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Starts the replacement of `path` (or of the file its links lead to, as
    // TargetLock says): locks an existing file there (held until the end),
    // removes a new version left by an earlier run and creates the new
    // version empty and locked, without following a symbolic link in its own
    // place. It has the
    // existing file's identity as far as the process may give it; without
    // one it is readable and writable by its owner only. InUse: another
    // program holds the lock of the file or of the new version; nothing was
    // changed. Failed: the new version could not be made.
    Start begin(const std::string& path, TargetLock lock = TargetLock::Take);

    // The new version, open for reading and writing.
    File& file() { return new_version_; }
    const File& file() const { return new_version_; }
    const std::string& new_version_path() const { return new_version_path_; }

    // After begin: true unless the new version will belong to another owner
    // or group than the file it replaces. Otherwise `owner_change_text`
    // says so, for the user to be told before the file is replaced.
    bool keeps_owner() const;
    std::string owner_change_text(std::string_view name) const;

    // Flushes the new version to the disk (unless it was flushed since it
    // was last written), renames it over the file and flushes the directory. True when the new
    // version is now the file: it stays open in file(), locked (directory_flushed() tells whether
    // the new name has reached the disk too). False: the replacement was abandoned and the old file
    // is as it was.
    bool commit();
    bool directory_flushed() const { return directory_flushed_; }

    // Closes and removes the new version; the old file stays as it was.
    void abandon();

  private:
    std::string path_;
    std::string new_version_path_;
    File old_;  // open only to hold the lock of the file being replaced
    File new_version_;
    std::optional<FileIdentity> old_identity_;
    FileIdentity new_identity_;
    bool active_ = false;
    bool directory_flushed_ = false;
};

}  // namespace velkor
