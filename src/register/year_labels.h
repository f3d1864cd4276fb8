#pragma once

#include <string>

namespace velkor {

// The fiscal year ending in `year` that starts with month `offset` + 1:
// "July 1990 - June 1991", "January 1990 - December 1990".
std::string fiscal_period_label(int year, int offset);
// The loaded register's year: its period when the fiscal year does not start
// in January, else the year alone ("1991").
std::string fiscal_year_label();

// The months of fiscal positions `first_position` to `last_position` of the
// open register: 'July  1990 - December  1990'.
std::string fiscal_span_label(int first_position, int last_position);

}  // namespace velkor
