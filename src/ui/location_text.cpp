/*
 * Cuts a typed location at its last slash to decide whether its tail is the file name: with name
 * "a.dat", "data/A.DAT" loses the tail and stays "data/", while "a.dat" alone becomes empty.
 */
#include "ui/location_text.h"

#include "values/text.h"

namespace velkor {

std::string location_from_text(std::string_view typed, std::string_view name) {
    std::string location = trim(typed);
    const std::size_t slash = location.rfind('/');
    const std::size_t last_start = slash == std::string::npos ? 0 : slash + 1;
    const std::string_view last = std::string_view(location).substr(last_start);
    if (!name.empty() && last.size() == name.size() && agree_ignoring_case(last, name)) {
        location.erase(last_start);
    }
    if (!location.empty() && location.back() != '/') location += '/';
    return location;
}

}  // namespace velkor
