#include "register/year_labels.h"

#include <cstdio>

#include "register/ledger.h"
#include "register/slot_names.h"

namespace velkor {

namespace {

// A year in five columns, as the "#####" picture writes it.
std::string year_field(int year) {
    char text[16];
    std::snprintf(text, sizeof text, "%5d", year);
    return text;
}

}  // namespace

std::string fiscal_period_label(int year, int offset) {
    int first_year = offset > 0 ? year - 1 : year;
    int last_slot = offset > 0 ? offset : 12;
    return slot_long_name(offset + 1) + year_field(first_year) + " - " + slot_long_name(last_slot) +
           year_field(year);
}

std::string fiscal_year_label() {
    const RegisterHeader& header = ledger().header;
    if (header.fiscal_offset > 0)
        return fiscal_period_label(header.fiscal_year, header.fiscal_offset);
    return std::to_string(header.fiscal_year);
}

}  // namespace velkor
