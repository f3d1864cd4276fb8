#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/choice_keys.h"

namespace velkor {

// Offers the "none of above" line, chosen by the space bar. It sits above
// the request bits that the field editor and option windows share.
constexpr int kPermitSpaceBar = 32768;

enum class OptionLineKind { Help, Item, Request };

// One line of an option window.
struct OptionLine {
    OptionLineKind kind = OptionLineKind::Help;
    std::string text;    // as shown after the two-character highlight mark
    char key = 0;        // hot key (upper case); 0 for help lines
    int hot_place = -1;  // where the hot key shows in `text`, -1 nowhere
    int item = 0;        // the item number, from 1
    int request = 0;     // the request code of a request line
    int key_class = 0;   // the key class with the request's meaning
};

struct OptionLayout {
    std::vector<OptionLine> lines;
    int width = 0;        // inner width of the window
    int highlighted = 1;  // the line first highlighted, from 1
    bool notice = false;  // no items and no requests: a notice left by the space bar
};

// The lines of an option window: the wrapped help text, the items with their
// hot keys, then the request lines that `permissions` allows, relabelled by
// the entries of `legend` ("Q-quit paste;B-back").
OptionLayout lay_out_options(int default_item, int permissions, std::string_view help,
                             const std::vector<std::string>& items, std::string_view legend);

// The label that `legend` gives the line with hot key `letter`, or `fallback`.
std::string legend_label(std::string_view legend, char letter, std::string_view fallback);

}  // namespace velkor
