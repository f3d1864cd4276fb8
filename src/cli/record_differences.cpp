/*
 * Compares two decoded records field by field and words each difference as a line of text for the
 * register check. Each public function makes one Differences, hands it the matching fields of both
 * records in a fixed order and returns the texts it gathered. Accounts and categories share
 * month_amounts for their monthly figures. An empty result means that no compared field differs,
 * not that the records are the same byte for byte.
 */
#include "cli/record_differences.h"

#include "cli/register_entries.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/month_names.h"
#include "values/text.h"

namespace velkor {

namespace {

// Gathers the texts for one pair of records. The typed methods compare the stored values and add
// nothing when they are equal, so the order of the calls is the order of the texts.
class Differences {
  public:
    void number(const std::string& field, long before, long after) {
        if (before != after) add(field, std::to_string(before), std::to_string(after));
    }
    void amount(const std::string& field, MoneySum before, MoneySum after) {
        if (before != after) add(field, amount_shown(before), amount_shown(after));
    }
    void date(const std::string& field, DayDate before, DayDate after) {
        if (before != after) add(field, date_shown(before), date_shown(after));
    }
    void text(const std::string& field, const std::string& before, const std::string& after) {
        // The bytes are compared as stored and converted only for showing. The quotation marks
        // make blanks at either end of a value visible.
        if (before != after)
            add(field, "\"" + utf8_text(before) + "\"", "\"" + utf8_text(after) + "\"");
    }
    void flag(const std::string& field, bool before, bool after) {
        if (before != after) add(field, before ? "yes" : "no", after ? "yes" : "no");
    }
    std::vector<std::string> found() const { return found_; }

  private:
    static std::string amount_shown(MoneySum amount) {
        std::string text = money_text(amount, "");
        const std::size_t point = text.find('.');
        // Puts a zero before a bare decimal point: ".50" becomes "0.50" and "-.50" becomes
        // "-0.50". In "5.00" the point is also at index 1, but the first character is no minus
        // sign, so the text stays.
        if (point == 0 || (point == 1 && text[0] == '-')) text.insert(point, "0");
        return text;
    }
    static std::string date_shown(DayDate date) {
        // A value of 0 or below is shown as the bare number and is not given to date_text.
        if (date <= 0) return std::to_string(date);
        return trim(date_text(date, kDateStyleNumeric));
    }
    void add(const std::string& field, const std::string& before, const std::string& after) {
        found_.push_back(field + " " + before + ", rebuilt " + after);
    }
    std::vector<std::string> found_;
};

// Actual amounts by month, then the year total; budgets alike.
void month_amounts(Differences& d, const MonthAmounts& before, const MonthAmounts& after) {
    // The element at the base itself is the year total and the twelve after it are the months, so
    // slot 6 is at base + 6.
    for (int base : {kActualBase, kBudgetBase}) {
        const std::string what = base == kActualBase ? " actual" : " budget";
        for (int slot = 1; slot <= 12; ++slot)
            d.amount(std::string(kMonthLongNames[slot]) + what, before[base + slot],
                     after[base + slot]);
        d.amount("year" + what, before[base], after[base]);
    }
}

}  // namespace

// The account's `recent` transactions are not compared. A field added to Account needs a line
// here, or the check can name its change only as "other bytes".
std::vector<std::string> account_differences(const Account& before, const Account& after) {
    Differences d;
    month_amounts(d, before.amounts, after.amounts);
    d.number("posted count", before.posted_count, after.posted_count);
    d.number("unconfirmed deposit count", before.unconfirmed_deposit_count,
             after.unconfirmed_deposit_count);
    d.amount("unconfirmed deposit sum", before.unconfirmed_deposit_sum,
             after.unconfirmed_deposit_sum);
    d.number("unconfirmed payment count", before.unconfirmed_payment_count,
             after.unconfirmed_payment_count);
    d.amount("unconfirmed payment sum", before.unconfirmed_payment_sum,
             after.unconfirmed_payment_sum);
    d.amount("confirmed balance", before.confirmed_balance, after.confirmed_balance);
    d.date("earliest unconfirmed date", before.earliest_unconfirmed, after.earliest_unconfirmed);
    d.date("latest unconfirmed date", before.latest_unconfirmed, after.latest_unconfirmed);
    d.date("confirmed date", before.confirmed_date, after.confirmed_date);
    d.number("last check number", before.last_check_number, after.last_check_number);
    d.text("check-number text", before.check_text, after.check_text);
    d.text("name", before.name, after.name);
    d.flag("defined", before.defined, after.defined);
    d.flag("cash flow", before.cash_flow, after.cash_flow);
    d.flag("auto-confirm", before.auto_confirm, after.auto_confirm);
    d.number("order map", before.order_map, after.order_map);
    d.number("reverse map", before.reverse_map, after.reverse_map);
    return d.found();
}

// Shared fields carry the same labels as in account_differences, so that both kinds of record read
// alike in a report.
std::vector<std::string> category_differences(const Category& before, const Category& after) {
    Differences d;
    month_amounts(d, before.amounts, after.amounts);
    d.number("posted count", before.posted_count, after.posted_count);
    d.text("name", before.name, after.name);
    d.text("tax code", before.tax_code, after.tax_code);
    d.flag("defined", before.defined, after.defined);
    d.flag("cash flow", before.cash_flow, after.cash_flow);
    d.number("order map", before.order_map, after.order_map);
    d.number("reverse map", before.reverse_map, after.reverse_map);
    return d.found();
}

// Kind, account, category and comment are shown as the stored numbers, with no lookup of a name,
// so a value out of range in a damaged record can still be printed.
std::vector<std::string> xact_differences(const Xact& before, const Xact& after) {
    Differences d;
    d.number("kind", before.kind, after.kind);
    d.number("account", before.account, after.account);
    d.number("category", before.category, after.category);
    d.amount("amount", before.amount, after.amount);
    d.date("date", before.date, after.date);
    d.number("comment", before.comment, after.comment);
    d.text("check number", before.check_number, after.check_number);
    d.text("payee", before.payee, after.payee);
    d.text("confirmation", before.confirmation, after.confirmation);
    return d.found();
}

}  // namespace velkor
