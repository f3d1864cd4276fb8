/*
 * Reads who owns a file and its permission bits, applies such an identity to an open file, and
 * follows symbolic links by name. Applying is best effort: the answer is what the file ended up
 * with, to be compared with what was wanted.
 */
#include "platform/file_identity.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/file.h"

namespace velkor {

namespace {

// Drops the file type and the setuid, setgid and sticky bits: mode 04755 is kept as 0755.
constexpr unsigned kPermissionBits = 0777;
constexpr int kMostLinksFollowed = 40;  // as the kernel's own limit

FileIdentity identity_from(const struct stat& st) {
    return {static_cast<unsigned>(st.st_uid), static_cast<unsigned>(st.st_gid),
            static_cast<unsigned>(st.st_mode) & kPermissionBits};
}

std::string user_name(unsigned uid) {
    std::vector<char> buffer(4096);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // An unknown user is reported as success with a null result, so both are tested. The name lies
    // in the local buffer and is copied out on return; without one the number serves as text.
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->pw_name;
    return std::to_string(uid);
}

std::string group_name(unsigned gid) {
    std::vector<char> buffer(4096);
    struct group entry {};
    struct group* found = nullptr;
    if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->gr_name;
    return std::to_string(gid);
}

// The text of the link at `path`; none when it is no link.
std::optional<std::string> read_link(const std::string& path) {
    std::vector<char> buffer(4096);
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    // readlink cuts a long target silently, so a completely filled buffer is taken as cut and
    // refused.
    if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) return std::nullopt;
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

}  // namespace

std::optional<FileIdentity> identity_of(const std::string& path) {
    struct stat st {};
    // lstat looks at the link itself, where stat would describe its target.
    if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return std::nullopt;
    return identity_from(st);
}

FileIdentity give_identity(int fd, const FileIdentity& wanted) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    FileIdentity now = identity_from(st);
    // The owner and group first: changing them may clear permission bits.
    if (now.owner != wanted.owner || now.group != wanted.group) {
        // Only a privileged process may give a file away; any owner may
        // give it one of its own groups.
        if (::fchown(fd, wanted.owner, wanted.group) != 0)
            ::fchown(fd, static_cast<uid_t>(-1), wanted.group);
    }
    ::fchmod(fd, wanted.permissions);
    // Read again because either change may have been refused.
    if (::fstat(fd, &st) == 0) now = identity_from(st);
    return now;
}

std::string owner_text(const FileIdentity& identity) {
    return user_name(identity.owner) + ":" + group_name(identity.group);
}

std::string link_target(const std::string& path) {
    std::string at = path;
    // The bound ends a circle such as a to b to a; the path is then returned as given.
    for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
        const std::optional<std::string> target = read_link(at);
        // Also the way out for a name that does not exist, so a dangling link yields its missing
        // target.
        if (!target) return at;
        // A relative target counts from the link's own directory: "/data/cur" pointing to "v2/db"
        // gives "/data/v2/db".
        at = (!target->empty() && target->front() == '/') ? *target
                                                          : directory_of(at) + "/" + *target;
    }
    return path;
}

}  // namespace velkor
