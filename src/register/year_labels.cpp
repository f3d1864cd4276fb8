#include "register/year_labels.h"

#include "register/ledger.h"
#include "values/month_names.h"
#include "values/month_slots.h"
#include "values/number_format.h"

namespace velkor {

namespace {

// 'July  1990': the long month name and the year in five columns.
std::string month_and_year(int slot, int year) {
    return std::string(kMonthLongNames[slot]) +
           integer_text(static_cast<std::int16_t>(year), "#####");
}

// The calendar year of a month slot of the fiscal year ending in `year`.
int slot_year(int slot, int year, int offset) {
    return offset > 0 && slot > offset ? year - 1 : year;
}

}  // namespace

std::string fiscal_period_label(int year, int offset) {
    const int last_slot = offset > 0 ? offset : 12;
    return month_and_year(offset + 1, slot_year(offset + 1, year, offset)) + " - " +
           month_and_year(last_slot, year);
}

std::string fiscal_span_label(int first_position, int last_position) {
    const RegisterHeader& header = ledger().header;
    const int first = fiscal_to_slot(first_position);
    const int last = fiscal_to_slot(last_position);
    return month_and_year(first, slot_year(first, header.fiscal_year, header.fiscal_offset)) +
           " - " + month_and_year(last, slot_year(last, header.fiscal_year, header.fiscal_offset));
}

std::string fiscal_year_label() {
    const RegisterHeader& header = ledger().header;
    if (header.fiscal_offset > 0)
        return fiscal_period_label(header.fiscal_year, header.fiscal_offset);
    return std::to_string(header.fiscal_year);
}

}  // namespace velkor
