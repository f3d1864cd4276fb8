#include "register/year_labels.h"

#include "register/ledger.h"
#include "values/month_names.h"
#include "values/number_format.h"

namespace velkor {

std::string fiscal_period_label(int year, int offset) {
    int first_year = offset > 0 ? year - 1 : year;
    int last_slot = offset > 0 ? offset : 12;
    return std::string(kMonthLongNames[offset + 1]) +
           integer_text(static_cast<std::int16_t>(first_year), "#####") + " - " +
           std::string(kMonthLongNames[last_slot]) +
           integer_text(static_cast<std::int16_t>(year), "#####");
}

std::string fiscal_year_label() {
    const RegisterHeader& header = ledger().header;
    if (header.fiscal_offset > 0)
        return fiscal_period_label(header.fiscal_year, header.fiscal_offset);
    return std::to_string(header.fiscal_year);
}

}  // namespace velkor
