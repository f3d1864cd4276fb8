/*
 * Takes new register limits from the user and moves the register over to them. change_limits first
 * saves and notes the old layout, then asks about a backup. settle_limits repeats the form until
 * the values are in bounds and the ledger has taken them, and the rewrite of the file comes last.
 */
#include "register_screens/limits_change.h"

#include <cstdint>

#include "context/messages.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/limits_rewrite.h"
#include "register/limits_settle.h"
#include "register/register_save.h"
#include "register_screens/limits_form.h"
#include "register_screens/shutdown.h"
#include "ui/alerts.h"
#include "ui/screen.h"

namespace velkor {

namespace {

bool asked_twice_for_backup() {
    if (!confirm_caution("PLEASE make a backup copy of the VELKOR.REG file before proceeding!"))
        return false;
    clear_screen();
    return ask_yes_no(0, "Do you have a current backup copy of VELKOR.REG?", 0).yes;
}

}  // namespace

bool settle_limits(int n, const RegisterLimits& minimum) {
    const RegisterLimits at_start = ledger().header.limits;
    RegisterLimits wanted{n, minimum.account_slots, minimum.income_slots, minimum.expense_slots};
    bool allocation_failed = false;
    for (;;) {
        if (!limits_form(minimum.month_capacity, wanted, false)) {
            if (allocation_failed) {
                report_error("Program exiting due to memory allocation failure.");
                shutdown();
            }
            return false;
        }
        // The adjusted values stay in wanted, so the form comes up again showing them.
        // allocation_failed keeps its value here, so quitting after an earlier failed allocation
        // still ends the program.
        if (clamp_limits(wanted, minimum)) {
            report_error("One or more limit(s) was adjusted to be within allowed range.");
            continue;
        }
        allocation_failed = !take_limits(wanted, at_start);
        if (!allocation_failed) return true;
    }
}

void change_limits() {
    Ledger& l = ledger();
    // What is in memory is on the disk before the old layout is read back.
    save_changes();
    const int minimum_n = largest_month_count();
    // The limits and the record area offset are noted before settle_limits puts new limits in the
    // header, because the rewrite has to be told where the regions lie now.
    const RegisterLimits old_limits = l.header.limits;
    const std::int32_t old_record_area = record_area_offset();
    if (!asked_twice_for_backup()) return;
    if (!settle_limits(old_limits.month_capacity, lowest_limits(minimum_n))) {
        l.header.limits = old_limits;
        return;
    }
    rewrite_for_limits(old_limits, old_record_area);
}

}  // namespace velkor
