#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "queries/report_items.h"
#include "register/ledger.h"
#include "values/types.h"

namespace velkor {

// What the cash-flow and category reports show: which amounts and which
// months. Whoever asks for the reports keeps the state (the screens remember
// it for the run as the next defaults) and gives it to what works on it.

enum class AmountKind { Actual = 1, Budget, Comparison, Difference };

// Period answers: 1 to 12 the months January to December, then these.
constexpr int kPeriodYear = 13;
constexpr int kPeriodToPresent = 14;
constexpr int kPeriodFirstQuarter = 15;  // to 18 for the fourth

// Month flags of the reports: element m for month slot m; element 0 stands
// for the total and is always set.
using ReportMonths = MonthSelection;

struct ReportState {
    AmountKind kind = AmountKind::Actual;
    int offset = kActualBase;  // where the amounts shown start: actual or budget
    bool difference = false;
    bool comparison = false;
    ReportMonths months = all_months();
    int period = 0;  // the last period answer; 0 until one was given
    std::string period_label;
};

// Sets the amount offset, the difference mode, the comparison flag and the
// month flags that the kind implies.
void set_amount_kind(ReportState& state, AmountKind kind);

// The months in which some income category, or failing that some expense
// category, has an actual amount.
ReportMonths months_with_data();

// The month slots of a period answer. Year-To-Present and the quarters count
// months from the start of the fiscal year: today's month is the last one to
// the present (none before the year, all twelve after it).
ReportMonths period_months(int period, DayDate today);
// "January" ... "Total for Year", "Year-To-Present", "1st Quarter" ...
std::string period_label(int period);

// An item's amount for month slot m (0 for its total over the flagged
// months): the actual or budget amount, or in difference mode the amount
// under budget of a flagged month and 0 for the others.
MoneySum item_amount(const ReportState& state, ItemKind kind, const MonthAmounts& amounts,
                     int month);

// The totals of every table over the flagged months.
void recompute_report_totals(const ReportState& state);

// "Actual", "Budget", "Comparison", "Difference".
std::string_view amount_kind_name(AmountKind kind);

// The answers to the period question, in the order of the period numbers:
// the twelve months, "Total for Year", "Year-To-Present", the quarters.
std::vector<std::string> period_choices();

// Sets the period (a period answer), its label and month flags as of
// `today`, and recomputes the totals.
void choose_period(ReportState& state, int period, DayDate today);

}  // namespace velkor
