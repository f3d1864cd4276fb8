#pragma once

#include <string>

namespace velkor {

// Every transaction record of the loaded register outside the standard sets,
// in date order, as CSV (RFC 4180, UTF-8, CR LF line ends) under a header
// row: date (ISO 8601), account, kind, payee, category, check number,
// confirmation, amount, comment.
std::string export_csv();

// Every transaction as the journal holds it, as CSV under a header row:
// date, code (check number), description (payee), account, amount (signed,
// as it moves the account), counterpart, status ("*" when cleared),
// comment. One row per posting set against the entry's own account (for
// the opening balances, against the opening account), so that each row is a
// whole transaction of two postings; a split gives a row per part.
std::string export_postings_csv();

// A CSV field, quoted when it holds a comma, a quote or a line end.
std::string csv_field(const std::string& text);

}  // namespace velkor
