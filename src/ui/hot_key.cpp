#include "ui/hot_key.h"

#include <cctype>

namespace velkor {

char choose_hot_key(std::string_view label, std::string_view taken) {
    auto free = [taken](char c) { return taken.find(c) == std::string_view::npos; };
    for (char c : label)
        if (c >= 'A' && c <= 'Z' && free(c)) return c;
    for (char c : label) {
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper != ' ' && free(upper)) return upper;
    }
    return ' ';
}

}  // namespace velkor
