/*
 * Picks a hot key in two passes over the label, trying free capitals before other free characters.
 * With S taken, "Save" fails the first pass and gives index 1, the key A, in the second.
 */
#include "ui/hot_key.h"

#include <cctype>

namespace velkor {

int hot_key_index(std::string_view label, std::string_view taken) {
    auto is_free = [taken](char c) { return taken.find(c) == std::string_view::npos; };
    const int length = static_cast<int>(label.size());
    for (int i = 0; i < length; ++i) {
        const char c = label[static_cast<size_t>(i)];
        if (c >= 'A' && c <= 'Z' && is_free(c)) return i;
    }
    for (int i = 0; i < length; ++i) {
        const char upper = static_cast<char>(
            std::toupper(static_cast<unsigned char>(label[static_cast<size_t>(i)])));
        if (upper != ' ' && is_free(upper)) return i;
    }
    return -1;
}

}  // namespace velkor
