#include "ui/field_help.h"

#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/requests.h"

namespace velkor {

void show_field_help(const std::string& help, int permissions, bool region_marked) {
    // Del, Ins, Home and End stand in the window as the field's editing
    // commands.
    const int editing = kRequestDelete | kRequestInsert | kRequestFirstScreen | kRequestLastScreen;
    const std::string legend =
        std::string(region_marked ? "D-delete region;" : "D-delete character;") +
        "I-insert character;E-end of text;H-beginning of text;";
    // Esc always leaves the window; it reaches the field only where the
    // caller permits the escape request.
    const OptionResult choice = option_window(0, permissions | editing | kRequestEscape, "",
                                              kCentred, kCentred, help, {}, legend);
    const bool leaves_window =
        choice.request == kRequestEscape && (permissions & kRequestEscape) == 0;
    if (choice.item == 0 && choice.key_class != 0 && !leaves_window) push_key(choice.key_class, 0);
}

}  // namespace velkor
