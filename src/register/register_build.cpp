/*
 * Replaces the loaded register with a new, empty one. The old register is closed, the new file
 * becomes the open one, and then it is laid out, validated and finished through the same
 * WholesaleChange. The ledger's flags and the register file state carry the progress between these
 * steps.
 */
#include "register/register_build.h"

#include "context/messages.h"
#include "register/ledger.h"
#include "register/new_register.h"
#include "register/progress.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "register/wholesale_change.h"

namespace velkor {

namespace {

constexpr RegisterLimits kFirstLimits{200, 15, 10, 40};

}  // namespace

RegisterLimits new_register_limits() {
    const RegisterLimits& limits = ledger().header.limits;
    return limits.account_slots > 0 ? limits : kFirstLimits;
}

void close_for_new_register() {
    Ledger& l = ledger();
    close_register();
    ledger_free();
    l.file_open = false;
    l.register_read = false;
}

void adopt_new_register_file(const std::string& location, WholesaleChange& change) {
    RegisterFileState& state = register_file_state();
    // With previous_location set as well, a later re-open at this location counts as the same
    // register and keeps the ledger in memory.
    state.location = state.previous_location = location;
    change.begin_new_file();
    Ledger& l = ledger();
    l.file_open = true;
    // Repeated write failures keep every register read-only for the rest of the run.
    l.read_only = state.write_failures >= 2;
}

void build_new_register(const RegisterLimits& limits, int year, int fiscal_offset,
                        WholesaleChange& change) {
    busy_start("Creating new Register Data File", false);
    lay_out_new_register(limits, year, fiscal_offset);
    busy_done();
    Ledger& l = ledger();
    // No accounts after the layout means the ledger got no memory, so the change is abandoned
    // before register_read is set.
    if (l.accounts.empty()) {
        change.abandon();
        return;
    }
    // Counted as read before the validation, which files and shows the
    // months by the new register's calendar.
    l.register_read = true;
    // A failed transfer skips the rebuild, but finish still runs to settle the outcome.
    if (!wholesale_change_failed()) {
        register_progress().new_register_validating();
        rebuild_register(true);
    }
    if (!change.finish("VELKOR.REG was not created: any old file of that name is as it was."))
        return;
    wait_after_validation();
}

}  // namespace velkor
