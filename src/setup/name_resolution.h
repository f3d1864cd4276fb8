#pragma once

#include <string_view>

#include "register/ledger.h"
#include "register/name_lookup.h"

namespace velkor {

// The user position of the entry a typed text names: its number or any
// abbreviation of its name (see match_name). An entry the context leaves out
// is refused with a Warning. When several entries agree and `ask_if_ambiguous`
// is set, the user chooses among them if the "Force unique category"
// preference is on; otherwise the first is taken. When none agrees and
// `offer_define` is set, the user may define a new one in its editor.
int find_expense(std::string_view text, LookupContext context, bool offer_define,
                 bool ask_if_ambiguous);
int find_income(std::string_view text, LookupContext context, bool offer_define,
                bool ask_if_ambiguous);
int find_account(std::string_view text, LookupContext context, bool offer_define,
                 bool ask_if_ambiguous);

// Offers every usable category of the side in an option window; the position
// of the one picked, or kNoEntry.
int choose_category(Side side, LookupContext context);

}  // namespace velkor
