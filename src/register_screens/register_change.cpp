/*
 * Closes the open register and opens one again, either the same file to get everything on disk or
 * one at a location the user gives. Both operations set the location in the shared register file
 * state before calling open_register, then go by the ledger's file_open flag: a register newly
 * chosen is loaded, and with none open the ledger is freed.
 */
#include "register_screens/register_change.h"

#include <string>

#include "platform/file_probe.h"
#include "register/ledger.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "register_screens/register_open.h"
#include "register_screens/shutdown.h"
#include "ui/alerts.h"
#include "ui/busy.h"
#include "ui/centred_text.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/location_text.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"

namespace velkor {

namespace {

constexpr int kLocationWidth = 40;

// Without a register open after a change, the program goes on as after a
// start-up without one.
void forget_register() {
    ledger_free();
    ledger().register_read = false;
}

// Asks for the location of the register to use; false when the user left
// the field without accepting it. An invalid location is warned about and
// asked again.
bool ask_new_location(std::string& location) {
    for (;;) {
        put_centred(5, role_attr(role::Normal),
                    "You may change VELKOR.REG data diskettes now if necessary.");
        // Each round starts from the location passed in, so an invalid entry is not offered again
        // for correction. The caller's location changes only once an entry has proved valid.
        std::string typed = location;
        int request = 0;
        prompt_field(2, 1, " Location of new register file: ", role_attr(role::Highlight), "",
                     typed, true, kLocationWidth, kRequestEscape,
                     "Drive (and optionally path) for VELKOR.REG.", nullptr, request);
        if (request != kRequestNone) return false;
        const std::string wanted = location_from_text(typed, "VELKOR.REG");
        if (location_is_valid(wanted)) {
            location = wanted;
            return true;
        }
        show_warning("Invalid drive: " + typed);
    }
}

}  // namespace

void intermediate_save(bool notice) {
    if (!close_register()) shutdown();
    if (notice) busy_open("Register File Intermediate Save In Progress", false);
    RegisterFileState& state = register_file_state();
    // Must be set before open_register, which by this flag keeps the ledger in memory instead of
    // allocating it anew.
    state.reopening = true;
    state.location = state.previous_location;
    open_register(OpenMode::Later);
    // Open with the flag cleared means that a different register was taken during the search, so
    // its contents still have to be loaded. This must be read before the flag is reset below, or
    // the same file would count as another one too.
    const bool another_register = ledger().file_open && !state.reopening;
    state.reopening = false;
    if (notice) busy_close();
    if (another_register) load_register(false);
    if (!ledger().file_open) forget_register();
}

void change_register_file() {
    // The file is closed before the question, because the prompt invites the user to change
    // diskettes.
    if (!close_register()) shutdown();
    RegisterFileState& state = register_file_state();
    for (;;) {
        if (ask_new_location(state.location)) break;
        const OptionResult choice =
            option_window(0, kRequestEscape, "", kCentred, kCentred, "",
                          {"Re-open previous file", "Change disk or directory"}, "Q-quit VELKOR");
        if (choice.item == 0) {
            shutdown();
            return;
        }
        // Item 2, changing the disk or directory, matches neither test, so the loop asks for the
        // location again.
        if (choice.item == 1) {
            state.location = state.previous_location;
            break;
        }
    }
    clear_screen();
    open_register(OpenMode::Later);
    // open_register also returns when the user chose to go on without a register, so the flag has
    // to be tested here.
    if (ledger().file_open) {
        load_register(false);
    } else {
        forget_register();
    }
}

}  // namespace velkor
