/*
 * Puts the two report questions into option windows and writes the answers to the shared report
 * state, which a cancel leaves as it was.
 */
#include "reports/report_questions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "queries/report_period.h"
#include "session/screen_session.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "values/calendar.h"
#include "values/today.h"

namespace velkor {

bool ask_amount_kind(std::string_view prompt, bool offer_comparison, bool offer_difference) {
    std::vector<AmountKind> kinds = {AmountKind::Actual, AmountKind::Budget};
    if (offer_comparison) kinds.push_back(AmountKind::Comparison);
    if (offer_difference) kinds.push_back(AmountKind::Difference);
    std::vector<std::string> texts;
    for (AmountKind kind : kinds)
        texts.emplace_back(amount_kind_name(kind));
    // Offers the current kind as the default. If it is not in the list, such as Difference when
    // `offer_difference` is false, the default falls back to item 1, Actual.
    const auto last = std::find(kinds.begin(), kinds.end(), report_state().kind);
    const int default_item = last == kinds.end() ? 1 : static_cast<int>(last - kinds.begin()) + 1;
    const OptionResult answer =
        option_window(default_item, kRequestEscape, {}, kCentred, kCentred, prompt, texts);
    if (answer.item == 0) return false;
    // Items count from 1 and the texts follow the order of `kinds`, so item 3 is kinds[2].
    set_amount_kind(report_state(), kinds[answer.item - 1]);
    return true;
}

bool ask_period() {
    // A period of 0 stands for no answer yet; in March the default is then item 3.
    const ReportState& state = report_state();
    // Until the first answer, the month of today comes first.
    const int default_item = state.period ? state.period : date_decode(date_today()).month;
    const OptionResult answer = option_window(default_item, kRequestEscape, {}, kCentred, kCentred,
                                              "Period for cash-flow summary?", period_choices());
    if (answer.item == 0) return false;
    choose_period(report_state(), answer.item, date_today());
    return true;
}

}  // namespace velkor
