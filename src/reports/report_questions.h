#pragma once

#include <string_view>

namespace velkor {

// The questions of the cash-flow and category reports; the answers go to
// the report state (queries/report_period.h).

// Asks which amounts to show with `prompt`; "Actual" and "Budget" are always
// offered, "Comparison" and "Difference" when asked for. False when
// cancelled.
bool ask_amount_kind(std::string_view prompt, bool offer_comparison, bool offer_difference);

// "Period for cash-flow summary?": sets the month flags and the label and
// recomputes the totals. False when cancelled.
bool ask_period();

}  // namespace velkor
