/*
 * Turns the chosen kind of amount and period into month flags and picks the figures that match
 * them. Choosing a kind and choosing a period both overwrite the flags, so the later call decides
 * which months count. Only choosing a period also recomputes the ledger's totals; after a change
 * of kind they stay as they were until recompute_report_totals runs.
 */
#include "queries/report_period.h"

#include <algorithm>
#include <vector>

#include "values/calendar.h"
#include "values/month_names.h"
#include "values/month_slots.h"

namespace velkor {

namespace {

// In the order of the period numbers from kPeriodYear on: the label is found by subtracting that
// number, and the list of choices relies on the same order.
const char* const kPeriodTexts[] = {"Total for Year", "Year-To-Present", "1st quarter",
                                    "2nd quarter",    "3rd quarter",     "4th quarter"};

ReportMonths no_months() {
    ReportMonths months{};
    months[0] = true;
    return months;
}

// Sets the slots of fiscal positions `first` to `last`.
void flag_positions(ReportMonths& months, int first, int last) {
    // A `last` below `first` flags nothing, which is how a date before the year leaves the months
    // empty.
    for (int position = first; position <= last; ++position)
        months[fiscal_to_slot(position)] = true;
}

bool has_actual_in(ItemKind kind, int month) {
    for (int position = 1; position <= item_positions(kind); ++position) {
        const ReportItem item = report_item(kind, position);
        // The defined flag is tested first because an item without a record has null amounts.
        if (item.defined && (*item.amounts)[kActualBase + month] != 0) return true;
    }
    return false;
}

}  // namespace

void set_amount_kind(ReportState& state, AmountKind kind) {
    state.kind = kind;
    state.offset = kind == AmountKind::Actual ? kActualBase : kBudgetBase;
    state.difference = kind == AmountKind::Comparison || kind == AmountKind::Difference;
    state.comparison = kind == AmountKind::Comparison;
    // Only Difference leaves out months without actual amounts; otherwise their whole budget would
    // show as a difference. Comparison keeps all twelve.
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
        // In a fiscal year that starts in July, a September date gives 3 and so flags July to
        // September.
        const int last = slot == kSlotFuture       ? 12
                         : slot >= 1 && slot <= 12 ? slot_to_fiscal(slot)
                                                   : 0;
        flag_positions(months, 1, last);
    } else if (period >= kPeriodFirstQuarter && period < kPeriodFirstQuarter + 4) {
        // Period 16 is quarter 2 and covers fiscal positions 4 to 6.
        const int quarter = period - kPeriodFirstQuarter + 1;
        flag_positions(months, 3 * quarter - 2, 3 * quarter);
    }
    return months;
}

std::string period_label(int period) {
    if (period >= 1 && period <= 12) return std::string(kMonthLongNames[period]);
    if (period < kPeriodYear || period >= kPeriodFirstQuarter + 4) return {};
    std::string label = kPeriodTexts[period - kPeriodYear];
    // Only the label gets the capital; the list of choices keeps "1st quarter".
    const std::size_t q = label.find("quarter");
    if (q != std::string::npos) label[q] = 'Q';
    return label;
}

MoneySum item_amount(const ReportState& state, ItemKind kind, const MonthAmounts& amounts,
                     int month) {
    // Outside difference mode the month flags are not consulted, so an unflagged month still shows
    // its amount.
    if (!state.difference) return amounts[month + state.offset];
    // Month 0 passes because its flag is set, and its result comes from the two stored totals.
    if (!state.months[month]) return 0;
    return under_budget(kind, amounts[kActualBase + month], amounts[kBudgetBase + month]);
}

void recompute_report_totals(const ReportState& state) { recompute_totals(state.months); }

std::string_view amount_kind_name(AmountKind kind) {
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

std::vector<std::string> period_choices() {
    std::vector<std::string> texts;
    for (int month = 1; month <= 12; ++month)
        texts.emplace_back(kMonthLongNames[month]);
    for (const char* text : kPeriodTexts)
        texts.emplace_back(text);
    return texts;
}

void choose_period(ReportState& state, int period, DayDate today) {
    state.period = period;
    state.period_label = period_label(period);
    state.months = period_months(period, today);
    // Must follow the new flags, since the totals are summed over them.
    recompute_report_totals(state);
}

}  // namespace velkor
