/*
 * Answers questions about a directory and a file in it through stat, access and statvfs.
 * probe_file checks the location first and leaves its other answers false when that fails.
 * free_space prefers the installed probe and asks the system only when there is none.
 */
#include "platform/file_probe.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace velkor {

namespace {

// An empty path makes stat and statvfs fail, so the current directory is named as ".".
std::string directory_path(const std::string& location) {
    return location.empty() ? std::string(".") : location;
}

std::int64_t statvfs_free_space(const std::string& location) {
    struct statvfs info {};
    if (statvfs(directory_path(location).c_str(), &info) != 0) return -1;
    // f_bavail counts units of f_frsize bytes: 1000 units of 4096 give 4096000. Both are widened
    // before the multiplication.
    return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

FreeSpaceProbe free_space_probe = nullptr;

}  // namespace

bool location_is_valid(const std::string& location) {
    const std::string dir = directory_path(location);
    struct stat info {};
    return stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && access(dir.c_str(), X_OK) == 0;
}

FileProbe probe_file(const std::string& location, const std::string& name) {
    FileProbe probe;
    probe.location_valid = location_is_valid(location);
    if (!probe.location_valid) return probe;
    // Joined without a separator, so the location must bring its own slash: "data/" and "a.dat"
    // give "data/a.dat".
    const std::string path = location + name;
    struct stat info {};
    probe.exists = stat(path.c_str(), &info) == 0;
    // Root may write any file, so the permission bits decide as well: a file
    // made read-only with chmod stays read-only for everyone.
    probe.writable = probe.exists && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
                     access(path.c_str(), W_OK) == 0;
    return probe;
}

std::int64_t free_space(const std::string& location) {
    return free_space_probe ? free_space_probe(location) : statvfs_free_space(location);
}

// Answers the previous probe so that the caller can put it back.
FreeSpaceProbe set_free_space_probe(FreeSpaceProbe probe) {
    FreeSpaceProbe old = free_space_probe;
    free_space_probe = probe;
    return old;
}

}  // namespace velkor
