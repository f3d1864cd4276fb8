#pragma once

#include <cstdint>
#include <string>

namespace velkor {

// Answers about a location and a file in it, as the file-location prompts need
// them. A location is a directory path ending in "/", or empty for the current
// directory; it is only ever used as a path.

// True when the location names an existing directory that can be searched.
bool location_is_valid(const std::string& location);

struct FileProbe {
    bool location_valid = false;  // the directory exists and can be searched
    bool exists = false;          // the file's attributes can be read
    bool writable = false;        // it can be opened for writing and has a write permission bit
};

FileProbe probe_file(const std::string& location, const std::string& name);

// Bytes available to the user on the file system of the location; -1 when it
// cannot be told. Tests put their own answer in place.
std::int64_t free_space(const std::string& location);
using FreeSpaceProbe = std::int64_t (*)(const std::string& location);
FreeSpaceProbe set_free_space_probe(FreeSpaceProbe probe);  // nullptr restores statvfs

}  // namespace velkor
