#include "register_screens/register_creation.h"

#include <string>

#include "register/layout.h"
#include "register/ledger.h"
#include "register/register_build.h"
#include "register/register_io.h"
#include "register/wholesale_change.h"
#include "register_screens/creation_form.h"
#include "register_screens/limits_form.h"
#include "ui/alerts.h"
#include "ui/centred_text.h"
#include "ui/colours.h"
#include "ui/file_location.h"
#include "ui/prompts.h"
#include "ui/screen.h"

namespace velkor {

namespace {

constexpr const char* kRegisterName = "VELKOR.REG";

// With a register loaded, the user must agree to replace it and is warned
// of what it may destroy. False when the user declined.
bool agree_to_replace() {
    if (!ledger().file_open) return true;
    const std::uint8_t attr = role_attr(role::Highlight);
    clear_screen();
    put_centred(2, attr, " There is already a VELKOR.REG file. ");
    if (!ask_yes_no(0, "Do you want to create a new VELKOR.REG transaction data file?", 0).yes)
        return false;
    beep();
    put_centred(1, attr, " WARNING ");
    beep();
    const std::string& location = register_file_state().location;
    put_centred(3, attr, "Continuing with this can PERMANENTLY DESTROY all");
    put_centred(4, attr, "transaction data on the current VELKOR data disk and directory:");
    put_centred(5, attr, location.empty() ? "Default drive and directory." : location);
    wait_ok_button(0, 20, -1);
    return true;
}

// Creates and sizes the new file beside any old one and makes it the
// register file; false when the user gave up.
bool take_new_file(std::string location, const RegisterLimits& limits, WholesaleChange& change) {
    // An empty location is used as it stands: the current directory.
    if (location.empty()) location = " ";
    if (!new_file_location(location, kRegisterName, record_area_offset(limits),
                           change.replacement()))
        return false;
    adopt_new_register_file(location, change);
    return true;
}

}  // namespace

void new_register() {
    if (!agree_to_replace()) return;
    const CreationChoice choice = creation_form();
    if (choice.cancelled) return;
    RegisterLimits limits = new_register_limits();
    if (!limits_form(0, limits, true)) return;
    close_for_new_register();
    WholesaleChange change;
    if (!take_new_file(choice.location, limits, change)) return;
    build_new_register(limits, register_year_for(choice.year, choice.first_month),
                       choice.first_month - 1, change);
}

}  // namespace velkor
