#pragma once

#include "queries/report_items.h"
#include "values/types.h"

namespace velkor {

// "view Cash-flow Summary": the category summary screen. For one period it
// lists the totals of every expense category, income category or account,
// actual or budget with each item's share, or actual against budget; from a
// highlighted amount the user goes to the item's budget or to the
// transactions behind it; a Summary window shows the overall cash flow.
void view_cash_flow_summary();

// What the jump to the transactions behind an actual amount asks for: one
// account, income category or expense category (by user position) over the
// dates from `first` to `last`.
struct ListingRequest {
    ItemKind kind = ItemKind::Expenses;
    int position = 0;
    DayDate first = 0;
    DayDate last = 0;
};

// The transaction listing installs itself here; without it the jump says
// that the listing is not available. Returns the hook it replaces.
using ListingHook = void (*)(const ListingRequest& request);
ListingHook set_listing_hook(ListingHook hook);

// The request for an item over the flagged months: from the first day of
// the earliest to the last day of the latest, in the order of the fiscal year.
ListingRequest listing_request(ItemKind kind, int position);

// Goes from a report position to the item's budget (`budget` set) or to
// the transactions behind its actual amount; the totals are recomputed
// afterwards.
void jump_from_amount(ItemKind kind, int position, bool budget);

}  // namespace velkor
