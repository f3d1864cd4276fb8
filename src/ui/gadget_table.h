#pragma once

// The gadget table shared by the gadget operations (not for other callers).

#include <array>
#include <cstdint>
#include <string>

#include "ui/gadgets.h"

namespace velkor {

struct Gadget {
    bool in_use = false;
    bool active = false;
    bool is_default = false;
    bool framed = false;  // drawn as a push button, redrawn when uncovered
    bool pixels = false;
    char hot_key = ' ';  // upper case; a space for none
    int hot_row = 0;     // where the hot-key letter stands (0: not shown)
    int hot_column = 0;
    int first_row = 0;
    int last_row = 0;
    int first_column = 0;
    int last_column = 0;
    int kind = kGadgetClick;
    std::uint8_t label_attr = 0;  // attribute of the cell under the label's first character
    std::string label;
    GadgetCallback callback = nullptr;
    int window = 0;  // the window count when it was added: windows opened later cover it
};

struct GadgetTable {
    std::array<Gadget, kGadgetSlots + 1> slots{};  // slot 0 unused
    int highest = 0;                               // highest slot in use
};

GadgetTable& gadget_table();

// The gadget of a valid number in use, else nullptr.
Gadget* gadget_in_use(int number);

// True when the cell lies in the gadget's rectangle.
bool gadget_contains(const Gadget& g, int row, int column);

// The column where a button's centred label starts.
int label_column(const Gadget& g);

// Drawing of framed push buttons.
void draw_button(const Gadget& g);
void draw_button_frame(const Gadget& g);
void draw_hot_key_letter(const Gadget& g);

}  // namespace velkor
