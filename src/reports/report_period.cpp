/*
 * Keeps one shared record of which amounts and months the reports show, and fills it from two
 * menus. The amount kind and the period both write the month flags in that record, so whichever is
 * answered later decides them. ask_period also recomputes the totals, while choosing an amount
 * kind leaves that to a later call of recompute_report_totals. item_amount then reads the record
 * each time a report needs a figure.
 */
#include "reports/report_period.h"

#include <algorithm>
#include <vector>

#include "ui/option_window.h"
#include "ui/requests.h"
#include "values/calendar.h"
#include "values/month_names.h"
#include "values/month_slots.h"
#include "values/today.h"

namespace velkor {

namespace {

const char* const kPeriodTexts[] = {"Total for Year", "Year-To-Present", "1st quarter",
                                    "2nd quarter",    "3rd quarter",     "4th quarter"};

// Slot 0 has to be flagged even when no month is: in difference mode item_amount returns 0 for an
// unflagged slot, which would blank the total.
ReportMonths no_months() {
    ReportMonths months{};
    months[0] = true;
    return months;
}

// Sets the slots of fiscal positions `first` to `last`.
void flag_positions(ReportMonths& months, int first, int last) {
    for (int position = first; position <= last; ++position)
        months[fiscal_to_slot(position)] = true;
}

bool has_actual_in(ItemKind kind, int month) {
    // Tests item by item instead of summing, so amounts that cancel each other out still count as
    // data.
    for (int position = 1; position <= item_positions(kind); ++position) {
        const ReportItem item = report_item(kind, position);
        if (item.defined && (*item.amounts)[kActualBase + month] != 0) return true;
    }
    return false;
}

const char* amount_kind_text(AmountKind kind) {
    switch (kind) {
        case AmountKind::Actual:
            return "Actual";
        case AmountKind::Budget:
            return "Budget";
        case AmountKind::Comparison:
            return "Comparison";
        case AmountKind::Difference:
            break;
    }
    return "Difference";
}

}  // namespace

ReportState& report_state() {
    static ReportState state;
    return state;
}

void set_amount_kind(AmountKind kind) {
    ReportState& state = report_state();
    state.kind = kind;
    // Comparison and Difference take the budget offset too, but item_amount does not use it while
    // `difference` is set.
    state.offset = kind == AmountKind::Actual ? kActualBase : kBudgetBase;
    state.difference = kind == AmountKind::Comparison || kind == AmountKind::Difference;
    state.comparison = kind == AmountKind::Comparison;
    // Difference drops months without actual amounts, as their untouched budget would otherwise
    // count as money under budget. This replaces months chosen earlier through ask_period.
    state.months = kind == AmountKind::Difference ? months_with_data() : all_months();
    state.months[0] = true;
}

ReportMonths months_with_data() {
    ReportMonths months = no_months();
    for (int month = 1; month <= 12; ++month)
        months[month] =
            has_actual_in(ItemKind::Incomes, month) || has_actual_in(ItemKind::Expenses, month);
    return months;
}

ReportMonths period_months(int period, DayDate today) {
    ReportMonths months = no_months();
    if (period >= 1 && period <= 12) {
        months[period] = true;
    } else if (period == kPeriodYear) {
        flag_positions(months, 1, 12);
    } else if (period == kPeriodToPresent) {
        const int slot = date_month_slot(today);
        // With today's slot at fiscal position 5, positions 1 to 5 are flagged. With 0 the loop in
        // flag_positions does not run and just the total slot stays set.
        const int last = slot == kSlotFuture       ? 12
                         : slot >= 1 && slot <= 12 ? slot_to_fiscal(slot)
                                                   : 0;
        flag_positions(months, 1, last);
    } else if (period >= kPeriodFirstQuarter && period < kPeriodFirstQuarter + 4) {
        const int quarter = period - kPeriodFirstQuarter + 1;
        // Period 17 is quarter 3 and flags positions 7 to 9.
        flag_positions(months, 3 * quarter - 2, 3 * quarter);
    }
    return months;
}

std::string period_label(int period) {
    if (period >= 1 && period <= 12) return std::string(kMonthLongNames[period]);
    if (period < kPeriodYear || period >= kPeriodFirstQuarter + 4) return {};
    // Period 15 picks index 2, "1st quarter", which becomes "1st Quarter": the menu text has a
    // small q, the label a capital one.
    std::string label = kPeriodTexts[period - kPeriodYear];
    const std::size_t q = label.find("quarter");
    if (q != std::string::npos) label[q] = 'Q';
    return label;
}

MoneySum item_amount(ItemKind kind, const MonthAmounts& amounts, int month) {
    const ReportState& state = report_state();
    // Outside difference mode the month flags are not consulted here, so an unflagged month still
    // returns its amount.
    if (!state.difference) return amounts[month + state.offset];
    if (!state.months[month]) return 0;
    return under_budget(kind, amounts[kActualBase + month], amounts[kBudgetBase + month]);
}

void recompute_report_totals() { recompute_totals(report_state().months); }

bool ask_amount_kind(std::string_view prompt, bool offer_comparison, bool offer_difference) {
    // `kinds` and `texts` run in parallel because the menu answers with a position, not a kind:
    // with Difference offered but not Comparison, item 3 means Difference.
    std::vector<AmountKind> kinds = {AmountKind::Actual, AmountKind::Budget};
    if (offer_comparison) kinds.push_back(AmountKind::Comparison);
    if (offer_difference) kinds.push_back(AmountKind::Difference);
    std::vector<std::string> texts;
    for (AmountKind kind : kinds)
        texts.emplace_back(amount_kind_text(kind));
    const auto last = std::find(kinds.begin(), kinds.end(), report_state().kind);
    const int default_item = last == kinds.end() ? 1 : static_cast<int>(last - kinds.begin()) + 1;
    const OptionResult answer =
        option_window(default_item, kRequestEscape, {}, kCentred, kCentred, prompt, texts);
    if (answer.item == 0) return false;
    set_amount_kind(kinds[answer.item - 1]);
    return true;
}

bool ask_period() {
    ReportState& state = report_state();
    std::vector<std::string> texts;
    for (int month = 1; month <= 12; ++month)
        texts.emplace_back(kMonthLongNames[month]);
    // These follow the twelve months directly, so item 13 is kPeriodYear and the item number
    // serves as the period itself. Reordering either list would break that.
    for (const char* text : kPeriodTexts)
        texts.emplace_back(text);
    // Until the first answer, the month of today comes first.
    const int default_item = state.period ? state.period : date_decode(date_today()).month;
    const OptionResult answer = option_window(default_item, kRequestEscape, {}, kCentred, kCentred,
                                              "Period for cash-flow summary?", texts);
    // Cancelling returns before the state is touched, so the earlier period, label and months stay
    // in force.
    if (answer.item == 0) return false;
    state.period = answer.item;
    state.period_label = period_label(answer.item);
    state.months = period_months(answer.item, date_today());
    recompute_report_totals();
    return true;
}

}  // namespace velkor
