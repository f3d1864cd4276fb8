#pragma once

#include <optional>
#include <string>

namespace velkor {

// Who owns a data file and who may use it, so that a new version built to
// replace it can be given the same, and the file a symbolic link names, so
// that the replacement goes where the data is.
struct FileIdentity {
    unsigned owner = 0;
    unsigned group = 0;
    unsigned permissions = 0;  // the nine read/write/execute bits
};

// The identity of the file at `path` itself; none when there is no file
// there, or only a symbolic link, which has none of its own.
std::optional<FileIdentity> identity_of(const std::string& path);

// Gives the open file the permissions of `wanted` and, where the process may
// change them, its owner and group. Answers the identity the file has now.
FileIdentity give_identity(int fd, const FileIdentity& wanted);

// "nobody:nogroup"; a number stands for an id without a name.
std::string owner_text(const FileIdentity& identity);

// The path that symbolic links at `path` lead to, followed one after another
// (a relative target counts from the link's directory): the file that holds
// the data, which may not exist yet. A path that is no link is answered as
// it is; so is one whose links loop.
std::string link_target(const std::string& path);

}  // namespace velkor
