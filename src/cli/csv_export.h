#pragma once

#include <string>

namespace velkor {

// Every transaction record of the loaded register outside the standard sets,
// in date order, as CSV (RFC 4180, UTF-8, CR LF line ends) under a header
// row: date (ISO 8601), account, kind, payee, category, check number,
// confirmation, amount, comment.
std::string export_csv();

// A CSV field, quoted when it holds a comma, a quote or a line end.
std::string csv_field(const std::string& text);

}  // namespace velkor
