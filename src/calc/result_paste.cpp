/*
 * Turns a calculator result into whole cents and pastes it as amount text into the field that was
 * being edited.
 */
#include "calc/result_paste.h"

#include <cmath>

#include "context/messages.h"
#include "ui/edit_levels.h"
#include "ui/keys.h"
#include "values/money.h"

namespace velkor {

namespace {
constexpr int kInsertWidth = 15;  // narrower fields are replaced
}

void paste_result(double value, int field_width) {
    const double cents = std::round(value * 100);
    // Written as a negated "less than" so that NaN, which fails every comparison, is refused too,
    // before the cast to Money.
    if (!(std::fabs(cents) < static_cast<double>(kMoneyLimit))) {
        report_warning("Amount must be less than 20,000,000.00");
        return;
    }
    const int mode = field_width >= kInsertWidth ? kPasteInsert : kPasteReplace;
    paste_into_field(mode, money_text(static_cast<Money>(cents), ""), key::Esc);
}

}  // namespace velkor
