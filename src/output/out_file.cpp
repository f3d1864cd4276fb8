/*
 * Appends text to one disk file at an offset the caller keeps: opening sets it to the current
 * length, so earlier text survives, and each write advances it.
 */
#include "output/out_file.h"

#include <span>
#include <string>

#include "platform/file_probe.h"
#include "ui/alerts.h"
#include "ui/file_location.h"

namespace velkor {

bool open_out_file(File& file, std::int64_t& end) {
    const std::string name(kOutFileName);
    std::string location;  // the current directory
    FoundFile found = find_file(name, location, true, 0, "");
    if (found.code == kFileFound) {
        if (found.read_only) return false;  // the user knows it cannot be written
        file = std::move(found.file);
    } else if (probe_file(location, name).exists) {
        // Only a file the probe does not find is created, so one that exists keeps its contents.
        return false;  // there, but the user gave up on it
    } else if (!file.create(location + name)) {
        show_error("Could not create file: " + location + name);
        return false;
    }
    end = file.length();
    if (end >= 0) return true;
    file.close();
    show_error("Found but cannot access file: " + name);
    return false;
}

bool write_out_file(const File& file, std::int64_t& end, std::string_view text) {
    std::string bytes(text);
    // "Total\n" goes out as the 7 bytes "Total\r\n"; newlines before the last character stay bare.
    if (!bytes.empty() && bytes.back() == '\n') bytes.insert(bytes.size() - 1, 1, '\r');
    const std::size_t written = file.write_at(
        end, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // Counts a partial write too, so the offset stays level with the bytes reported written.
    end += static_cast<std::int64_t>(written);
    if (written == bytes.size()) return true;
    show_error("Could not write to file: " + std::string(kOutFileName));
    return false;
}

}  // namespace velkor
