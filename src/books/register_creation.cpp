#include "books/register_creation.h"

#include <string>

#include "books/creation_form.h"
#include "books/limits_form.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/new_register.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "register/wholesale_change.h"
#include "ui/alerts.h"
#include "ui/busy.h"
#include "ui/centred_text.h"
#include "ui/colours.h"
#include "ui/file_location.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "values/report.h"

namespace velkor {

namespace {

constexpr const char* kRegisterName = "VELKOR.REG";
constexpr RegisterLimits kFirstLimits{200, 15, 10, 40};

// The limits of the register loaded or last read in this run.
RegisterLimits default_limits() {
    const RegisterLimits& limits = ledger().header.limits;
    return limits.account_slots > 0 ? limits : kFirstLimits;
}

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

// A failure to close has been warned about; the new register is made all
// the same.
void forget_register() {
    Ledger& l = ledger();
    close_register();
    ledger_free();
    l.file_open = false;
    l.register_read = false;
}

// Creates and sizes the new file beside any old one and makes it the
// register file; false when the user gave up.
bool take_new_file(std::string location, const RegisterLimits& limits, WholesaleChange& change) {
    RegisterFileState& state = register_file_state();
    // An empty location is used as it stands: the current directory.
    if (location.empty()) location = " ";
    if (!new_file_location(location, kRegisterName, record_area_offset(limits),
                           change.replacement()))
        return false;
    state.location = state.previous_location = location;
    change.begin_new_file();
    Ledger& l = ledger();
    l.file_open = true;
    // Repeated write failures keep every register read-only for the rest of the run.
    l.read_only = state.write_failures >= 2;
    return true;
}

// Lays out the new register and rebuilds it; it takes the place of any old
// VELKOR.REG only when complete. Without memory for the ledger, or after a
// failed transfer, the new file is removed and no register is loaded.
void fill_new_register(const RegisterLimits& limits, const CreationChoice& choice,
                       WholesaleChange& change) {
    busy_open("Creating new Register Data File", false);
    lay_out_new_register(limits, register_year_for(choice.year, choice.first_month),
                         choice.first_month - 1);
    busy_close();
    Ledger& l = ledger();
    if (l.accounts.empty()) {
        change.abandon();
        return;
    }
    // Counted as read before the validation, which files and shows the
    // months by the new register's calendar.
    l.register_read = true;
    if (!wholesale_change_failed()) {
        clear_screen();
        rebuild_register(true);
    }
    if (!change.finish("VELKOR.REG was not created: any old file of that name is as it was."))
        return;
    wait_after_validation();
}

}  // namespace

void new_register() {
    if (!agree_to_replace()) return;
    const CreationChoice choice = creation_form();
    if (choice.cancelled) return;
    RegisterLimits limits = default_limits();
    if (!limits_form(0, limits, true)) return;
    forget_register();
    WholesaleChange change;
    if (!take_new_file(choice.location, limits, change)) return;
    fill_new_register(limits, choice, change);
}

}  // namespace velkor
