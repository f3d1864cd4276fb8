/*
 * Leads from an amount in a report to what lies behind it: the budget editor for a budgeted
 * amount, or a listing of transactions for an actual one. The listing is reached through a
 * replaceable hook, which gets the item and a date range worked out from the months selected in
 * the report. On return from either, the report's totals are computed again.
 */
#include "context/messages.h"
#include "queries/report_period.h"
#include "register/ledger.h"
#include "reports/budget_editor.h"
#include "reports/category_summary.h"
#include "session/screen_session.h"
#include "ui/alerts.h"
#include "values/calendar.h"
#include "values/month_slots.h"

namespace velkor {

namespace {

ListingHook listing_hook = nullptr;

// The calendar year of a month slot of the register's fiscal year.
int slot_year(int slot) {
    // With an offset of 6 and fiscal year 1995, slots 7 to 12 fall in 1994 and slots 1 to 6 in
    // 1995. With offset 0 every slot is in the fiscal year itself.
    const RegisterHeader& header = ledger().header;
    return header.fiscal_offset > 0 && slot > header.fiscal_offset ? header.fiscal_year - 1
                                                                   : header.fiscal_year;
}

}  // namespace

// The hook before is handed back so that a caller can restore it later.
ListingHook set_listing_hook(ListingHook hook) {
    ListingHook old = listing_hook;
    listing_hook = hook;
    return old;
}

ListingRequest listing_request(ItemKind kind, int position) {
    ListingRequest request{kind, item_user_position(kind, position), 0, 0};
    const ReportMonths& months = report_state().months;
    int first = 0;
    int last = 0;
    // Only the outermost selected months count: with positions 2 and 5 selected, the range also
    // covers 3 and 4.
    for (int place = 1; place <= 12; ++place) {
        if (!months[fiscal_to_slot(place)]) continue;
        if (!first) first = place;
        last = place;
    }
    // With no month selected both dates stay 0, which the caller tests before it lists anything.
    if (!first) return request;
    const int first_slot = fiscal_to_slot(first);
    const int last_slot = fiscal_to_slot(last);
    request.first = date_encode(slot_year(first_slot), first_slot, 1);
    request.last = date_encode(slot_year(last_slot), last_slot,
                               month_last_day(slot_year(last_slot), last_slot));
    return request;
}

void jump_from_amount(ItemKind kind, int position, bool budget) {
    if (!report_item(kind, position).defined) {
        report_message("You cannot view an undefined item.");
        return;
    }
    if (budget) {
        if (ledger().read_only) {
            show_warning("Register file must be write-enabled for this function.");
            return;
        }
        const int user = item_user_position(kind, position);
        if (kind == ItemKind::Accounts)
            budget_editor(BudgetKind::Accounts, user);
        else
            budget_editor(BudgetKind::Categories,
                          kind == ItemKind::Expenses ? kExpenseUserBase + user : user);
    } else if (const ListingRequest request = listing_request(kind, position); !request.first) {
        show_warning("The period holds no months yet: there are no transactions to list.");
        return;
    } else if (listing_hook) {
        listing_hook(request);
    } else {
        report_message("The transaction listing is not available yet.");
    }
    // The editor or the listing may have changed amounts that the report shows; the refusals above
    // return early because nothing has changed.
    recompute_report_totals(report_state());
}

}  // namespace velkor
