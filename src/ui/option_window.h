#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/option_lines.h"

namespace velkor {

// Placement of an option window: a row or column of -1 centres it.
constexpr int kCentred = -1;

struct OptionResult {
    int item = 0;       // the chosen item, from 1; 0 when a request line was chosen
    int request = 0;    // the chosen request's code (kPermitSpaceBar for "none of above")
    int key_class = 0;  // the key class with the same meaning as the request
    char letter = 0;    // the chosen line's hot key, or the character typed
};

// Offers `items` and the request lines that `permissions` allows and waits
// for a choice. `title` empty gives " OPTIONS "; `help` heads the list;
// `legend` relabels request lines ("Q-quit paste"). With neither items nor
// permissions the window is a notice titled " WARNING " that only the space
// bar leaves. `row` is the first line's screen row.
OptionResult option_window(int default_item, int permissions, std::string_view title, int row,
                           int column, std::string_view help, const std::vector<std::string>& items,
                           std::string_view legend = {});

// True while an option window waits for a choice.
bool option_window_open();

// A notice: `message` and a line that the space bar alone chooses.
void option_notice(std::string_view message, std::string_view legend = {});

}  // namespace velkor
