#include "register/register_open.h"

#include <string>

#include "platform/file_probe.h"
#include "register/header_io.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "register/register_creation.h"
#include "register/register_io.h"
#include "register/short_file_recovery.h"
#include "setup/preferences.h"
#include "shell/shutdown.h"
#include "shell/title_screen.h"
#include "ui/alerts.h"
#include "ui/centred_text.h"
#include "ui/colours.h"
#include "ui/file_location.h"
#include "ui/message_box.h"
#include "ui/screen.h"
#include "values/report.h"

namespace velkor {

namespace {

constexpr const char* kRegisterName = "VELKOR.REG";
constexpr std::int64_t kLowSpaceBytes = 2800;

void warn_when_space_is_low(const std::string& location) {
    const std::int64_t free = free_space(location);
    if (free > 0 && free < kLowSpaceBytes) {
        report_warning("Room for only " + std::to_string(free / kRecordSize) +
                       " transactions remains.");
    }
}

// Makes the file found the register file: read-only state, warnings,
// header, ledger. False when it cannot be used (the reason was shown).
bool adopt_register(FoundFile& found, const std::string& location) {
    Ledger& l = ledger();
    const bool write_enabled = !found.read_only;
    if (!take_write_lock(found, kRegisterName, location)) return false;
    RegisterFileState& state = register_file_state();
    // A re-open that had to look elsewhere has found another register: the
    // ledger in memory is not its own, so it is built afresh.
    if (location != state.previous_location) state.reopening = false;
    register_file() = std::move(found.file);
    state.previous_location = location;
    l.file_open = true;
    // Repeated write failures keep every register read-only for the rest of the run.
    l.read_only = found.read_only || state.write_failures >= 2;
    if (!write_enabled) {
        report_warning("VELKOR.REG data file is NOT write enabled.");
    } else if (!found.read_only) {
        warn_when_space_is_low(location);
    }
    if (!state.reopening) forget_failed_reads();
    const HeaderCheck check = read_header();
    if (check == HeaderCheck::NeedsConversion || check == HeaderCheck::Incompatible) {
        register_file().close();
        l.file_open = false;
        shutdown();
        return false;
    }
    bool usable = check == HeaderCheck::Accepted && record_area_present();
    if (usable && !state.reopening) {
        usable = ledger_allocate(l.header.limits);
        if (usable) ledger_allocate_payees();
    }
    if (!usable) {
        register_file().close();
        l.file_open = false;
    }
    return usable;
}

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

}  // namespace

void open_register(OpenMode mode) {
    RegisterFileState& state = register_file_state();
    if (mode == OpenMode::StartUp) state.location = preferences().register_location;
    // A new register can be made here only at start-up, before any was read.
    const int options = kOfferChoices | (mode == OpenMode::StartUp ? kOfferCreate : 0);
    for (;;) {
        FoundFile found = find_file(kRegisterName, state.location, true, options,
                                    "Drive (and optionally path) for VELKOR.REG.");
        if (found.code == kFileFound && adopt_register(found, state.location)) return;
        if (found.code == kFileCreateChosen) {
            new_register();
            if (ledger().file_open) return;
        }
        if (proceed_without_register()) return;
    }
}

void load_register(bool start_up) {
    Ledger& l = ledger();
    if (!l.file_open) open_register(start_up ? OpenMode::StartUp : OpenMode::Later);
    show_title_screen(start_up);
    if (!l.file_open) return;
    show_title_year();
    flush_display();  // the label is seen while the tables load
    read_tables();
    // A list that could not be read whole is not used, so it is never written back.
    if (l.payees_available() && !read_payees()) l.payees.reset();
    // Payees loaded and the register counted as read before a recovery: the
    // validation that ends it counts the payees' uses again and files
    // transactions by the register's calendar, which only a read register has.
    l.register_read = true;
    recover_short_file();
}

}  // namespace velkor
