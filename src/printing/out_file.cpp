/*
 * Adds text to the printer output file at an offset the caller keeps.
 */
#include "printing/out_file.h"

#include <span>
#include <string>

#include "context/messages.h"

namespace velkor {

bool write_out_file(const File& file, std::int64_t& end, std::string_view text) {
    std::string bytes(text);
    // Only a final newline is changed; those inside the text go out as they are.
    if (!bytes.empty() && bytes.back() == '\n') bytes.insert(bytes.size() - 1, 1, '\r');
    const std::size_t written = file.write_at(
        end, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // Counts a partial write too.
    end += static_cast<std::int64_t>(written);
    if (written == bytes.size()) return true;
    report_error("Could not write to file: " + std::string(kOutFileName));
    return false;
}

}  // namespace velkor
