#include "register_screens/register_open.h"

#include <string>

#include "context/preferences.h"
#include "queries/search_criteria.h"
#include "register/ledger.h"
#include "register/register_adoption.h"
#include "register/register_io.h"
#include "register_screens/register_creation.h"
#include "register_screens/shutdown.h"
#include "register_screens/title_screen.h"
#include "session/screen_session.h"
#include "ui/alerts.h"
#include "ui/centred_text.h"
#include "ui/colours.h"
#include "ui/file_location.h"
#include "ui/message_box.h"
#include "ui/screen.h"

namespace velkor {

namespace {

constexpr const char* kRegisterName = "VELKOR.REG";

// The user chose to run without a register, or (false) to look again.
// Escape ends the program.
bool proceed_without_register() {
    clear_screen();
    const std::uint8_t attr = role_attr(role::Highlight);
    put_centred(8, attr, " If you proceed without making VELKOR.REG available you will ");
    put_centred(10, attr, " have access only to the list-management functions of VELKOR. ");
    put_centred(14, attr, " Strike <Escape> to quit VELKOR. ");
    const YesNoAnswer answer =
        ask_yes_no(kBoxAtBottom, "Do you want to proceed without reading VELKOR.REG?", kAskCancel);
    if (answer.code == kAnswerCancel) {
        shutdown();
        return true;
    }
    if (!answer.yes) {
        clear_screen();
        return false;
    }
    RegisterHeader& header = ledger().header;
    header.accounts_used = header.income_used = header.expense_used = 0;
    return true;
}

// False when the file found cannot be used; one of another version ends the
// program.
bool adopt_found(FoundFile& found, const std::string& location) {
    const AdoptResult result =
        adopt_register(found.file, found.read_only, location, JournalUse::Kept);
    if (result == AdoptResult::Incompatible) shutdown();
    return result == AdoptResult::Adopted;
}

}  // namespace

void open_register(OpenMode mode) {
    RegisterFileState& state = register_file_state();
    if (mode == OpenMode::StartUp) state.location = preferences().register_location;
    // A new register can be made here only at start-up, before any was read.
    const int options = kOfferChoices | (mode == OpenMode::StartUp ? kOfferCreate : 0);
    for (;;) {
        FoundFile found = find_file(kRegisterName, state.location, true, options,
                                    "Drive (and optionally path) for VELKOR.REG.");
        if (found.code == kFileFound && adopt_found(found, state.location)) break;
        if (found.code == kFileCreateChosen) {
            new_register();
            if (ledger().file_open) break;
        }
        if (proceed_without_register()) return;
    }
    reset_search_criteria();
}

void load_register(bool start_up) {
    Ledger& l = ledger();
    if (!l.file_open) open_register(start_up ? OpenMode::StartUp : OpenMode::Later);
    show_title_screen(start_up);
    if (l.file_open) {
        show_title_year();
        flush_display();  // the label is seen while the tables load
    }
    if (start_up) hold_title_screen();
    if (l.file_open) read_register_contents();
}

}  // namespace velkor
