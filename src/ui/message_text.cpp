/*
 * Joins message parts and breaks messages into lines. wrap_text copies no characters: its lines
 * are offsets into the caller's text, so that text must still exist when they are used.
 */
#include "ui/message_text.h"

#include <algorithm>

namespace velkor {

std::string join_text_list(std::initializer_list<std::string_view> texts) {
    std::string joined;
    for (std::string_view text : texts)
        joined.append(text);
    if (joined.size() > static_cast<size_t>(kJoinedTextMax)) joined.resize(kJoinedTextMax);
    return joined;
}

std::vector<TextLine> wrap_text(std::string_view text, int width) {
    // Keeps width / 2 at 2 or more and makes every pass move `start` forward, so the loop ends.
    if (width < 5) width = 5;
    std::vector<TextLine> lines;
    const int total = static_cast<int>(text.size());
    int start = 0;
    while (start < total) {
        const int room = std::min(width, total - start);
        int last_space = -1;
        int newline = -1;
        for (int i = 0; i < room; ++i) {
            const char c = text[static_cast<size_t>(start + i)];
            if (c == '\n') {
                newline = i;
                break;
            }
            if (c == ' ') last_space = i;
        }
        if (newline >= 0) {
            // Two newlines in a row give a line of length 0, which keeps the blank line.
            lines.push_back({start, newline});
            start += newline + 1;
            continue;
        }
        if (start + room == total) {
            lines.push_back({start, room});
            break;
        }
        int length = width;
        int next = start + width;
        // At width 10, "hello world again" has its last space at 5, so the line is "hello " and
        // the next starts at 6.
        if (last_space >= width / 2) {
            length = last_space + 1;
            next = start + last_space + 1;
        }
        lines.push_back({start, length});
        start = next;
        // A newline right after a full line breaks nothing more.
        if (start < total && text[static_cast<size_t>(start)] == '\n') ++start;
    }
    return lines;
}

}  // namespace velkor
