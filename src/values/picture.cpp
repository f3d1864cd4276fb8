#include "values/picture.h"

namespace velkor {

namespace {

// Collects the characters of the "_c" pairs from `at`; returns where they end.
size_t read_pairs(std::string_view picture, size_t at, std::string& out) {
    while (at + 1 < picture.size() && picture[at] == '_') {
        out += picture[at + 1];
        at += 2;
    }
    return at;
}

}  // namespace

Picture split_picture(std::string_view picture) {
    Picture parts;
    size_t core_start = read_pairs(picture, 0, parts.prefix);
    size_t core_end = picture.find('_', core_start);
    if (core_end == std::string_view::npos) core_end = picture.size();
    parts.core = std::string(picture.substr(core_start, core_end - core_start));
    read_pairs(picture, core_end, parts.suffix);
    return parts;
}

}  // namespace velkor
