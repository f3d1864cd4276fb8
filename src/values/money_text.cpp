#include "values/money.h"
#include "values/picture.h"
#include "values/text.h"

namespace velkor {

namespace {

// What the core of an amount picture asks for, after the fit test.
struct AmountLayout {
    bool currency_sign = false;  // a floating "$"
    bool point = false;          // a "." in the core
    bool cents = false;          // ... followed by decimal places
};

AmountLayout layout_of(const std::string& core) {
    AmountLayout layout;
    layout.currency_sign = !core.empty() && core[0] == '$';
    size_t point = core.find('.');
    layout.point = point != std::string::npos;
    layout.cents = layout.point && point + 1 < core.size();
    return layout;
}

int digit_count(long value) {
    int digits = 1;
    for (value = value < 0 ? -value : value; value >= 10; value /= 10)
        ++digits;
    return digits;
}

int columns_needed(MoneySum amount, const AmountLayout& layout) {
    int columns = digit_count(money_units(amount));
    if (amount < 0) ++columns;
    if (layout.currency_sign) ++columns;
    if (layout.point) columns += layout.cents ? 3 : 1;
    return columns;
}

// Makes the amount fit the core's width by giving up, in turn, the currency
// sign and the cents (turning them into digit places). False when even whole
// units without a sign do not fit.
bool fit_core(MoneySum amount, std::string& core) {
    int width = static_cast<int>(core.size());
    AmountLayout layout = layout_of(core);
    int columns = columns_needed(amount, layout);
    if (columns <= width) return true;
    if (columns == width + 1 && layout.currency_sign) {
        core[0] = '#';
        return true;
    }
    if (!layout.point) return false;
    core[core.find('.')] = '#';
    columns -= layout.cents ? 3 : 1;
    if (columns == width + 1 && layout.currency_sign) {
        core[0] = '#';
        --columns;
    }
    return columns <= width;
}

// Cents with a point before the last two digits and at least one digit in
// front of it for positive amounts: '12.34', '0.05', '-.05'.
std::string cents_with_point(MoneySum amount) {
    std::string digits = std::to_string(amount);
    if (digits.size() == 2) digits.insert(amount < 0 ? 1 : 0, "0");
    if (digits.size() == 1) digits.insert(0, "00");
    digits.insert(digits.size() - 2, ".");
    return digits;
}

std::string number_for_core(MoneySum amount, const std::string& core) {
    AmountLayout layout = layout_of(core);
    std::string number;
    if (layout.cents) {
        number = cents_with_point(amount);
    } else {
        number = std::to_string(money_units(amount));
        if (layout.point) number += '.';
    }
    if (layout.currency_sign) number = number[0] == '-' ? "-$" + number.substr(1) : "$" + number;
    return number;
}

// Cents with a point and no width: '12.34', '.50', '-.05'.
std::string plain_amount(MoneySum amount) {
    MoneySum magnitude = amount < 0 ? -amount : amount;
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, "0");
    digits.insert(digits.size() - 2, ".");
    return amount < 0 ? "-" + digits : digits;
}

}  // namespace

long money_units(MoneySum amount) {
    return static_cast<long>(amount >= 0 ? (amount + 50) / 100 : (amount - 50) / 100);
}

std::string money_text(MoneySum amount, std::string_view picture) {
    if (picture.empty()) return plain_amount(amount);
    Picture parts = split_picture(picture);
    if (parts.core.size() > 1 && parts.core[1] == '$') parts.core[1] = '#';
    if (!fit_core(amount, parts.core)) return std::string(picture.size(), '*');
    std::string text = parts.prefix + number_for_core(amount, parts.core) + parts.suffix;
    return pad_left(text, static_cast<int>(parts.core.size()));
}

}  // namespace velkor
