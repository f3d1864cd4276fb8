#include "context/messages.h"
#include "values/money.h"
#include "values/number_parse.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr std::string_view kLimitWarning = "Amount must be less than 20,000,000.00";
constexpr std::string_view kNotAnAmountWarning =
    "Amount must be a number such as 1234.56 or -12.5. Input=";

// An optional leading minus, then digits with at most one point among them.
bool is_plain_amount(std::string_view text) {
    if (!text.empty() && text[0] == '-') text.remove_prefix(1);
    bool digit_seen = false;
    bool point_seen = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit_seen = true;
        } else if (c == '.' && !point_seen) {
            point_seen = true;
        } else {
            return false;
        }
    }
    return digit_seen;
}

}  // namespace

Money money_parse(std::string_view text) {
    bool ok = false;
    return money_parse(text, ok);
}

Money money_parse(std::string_view text, bool& ok) {
    ok = false;
    std::string amount = trim(remove_chars(text, "$,"));
    if (amount.empty()) {
        ok = true;
        return 0;
    }
    if (!is_plain_amount(amount)) {
        report_warning(std::string(kNotAnAmountWarning) + std::string(text));
        return 0;
    }
    // Two zeros make "12" and "12.5" whole cents once the point is gone;
    // decimals beyond the second are dropped, not rounded.
    amount += "00";
    size_t point = amount.find('.');
    if (point != std::string::npos) {
        amount.erase(point, 1);
        amount.resize(point + 2);
    }
    long cents = leading_integer(amount);
    if (cents >= kMoneyLimit || cents <= -kMoneyLimit) {
        report_warning(kLimitWarning);
        return 0;
    }
    ok = true;
    return static_cast<Money>(cents);
}

}  // namespace velkor
