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
    const OptionResult choice =
        option_window(0, permissions | editing, "", kCentred, kCentred, help, {}, legend);
    if (choice.item == 0 && choice.key_class != 0) push_key(choice.key_class, 0);
}

}  // namespace velkor
