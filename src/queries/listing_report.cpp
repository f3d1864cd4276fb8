/*
 * Writes search results as a paged listing: a block describing the search, column headings, one
 * line per transaction with optional subtotals or a running balance, the totals, and the comments.
 * Listing carries state from line to line: the previous transaction and the group boundary decide
 * when a subtotal is due, and the sums and the balance build up as lines go out. Text passes
 * through line(), which puts a page heading on a fresh page and cuts at the layout's width.
 * Records must be handled in result order, since grouping and the balance depend on it.
 */
#include "queries/listing_report.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "queries/search_totals.h"
#include "queries/transaction_search.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "register/xact_line.h"
#include "values/calendar.h"
#include "values/date_arithmetic.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/report_line.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

constexpr std::string_view kAmountPicture = "$$#####.##";
constexpr std::string_view kBalancePicture = "$$######.##";
constexpr int kShift = 11;  // columns gained by dropping the Account column

// Start columns, counted from 1. The defaults are the 80-column form, where incomes and expenses
// share one category and one amount column.
struct Layout {
    int width = 80;
    int account = 5;  // 0 when dropped
    int date = 16;
    int confirmation = 25;
    int check = 32;
    int payee = 39;
    int income_category = 60;
    int income_amount = 71;
    int expense_category = 60;
    int expense_amount = 71;
    int balance = 0;  // 0 without a running balance

    bool shared_amount() const { return income_amount == expense_amount; }
    // Markers go one column after the amount, or in front of it when that
    // would pass the line's end.
    int marker(int amount) const { return amount + 10 <= width ? amount + 10 : amount - 1; }
};

Layout layout_for(bool wide, bool balance) {
    Layout l;
    if (wide) l = Layout{128, 6, 19, 33, 43, 53, 77, 90, 103, 115, 0};
    if (!balance) return l;
    // The balance takes over the expense column before the shift below moves that one: in the
    // narrow form the balance stands at 71, the amounts move to 60 and the date to 5.
    l.balance = l.expense_amount;
    l.account = 0;
    for (int* column : {&l.date, &l.confirmation, &l.check, &l.payee, &l.income_category,
                        &l.income_amount, &l.expense_category, &l.expense_amount})
        *column -= kShift;
    return l;
}

std::string period_text(const SearchCriteria& criteria) {
    return trim(date_text(criteria.first_date, kDateStyleLong)) + " -  " +
           trim(date_text(criteria.last_date, kDateStyleLong));
}

std::string line_number_text(int n) {
    std::string text = std::to_string(n);
    return text.size() < 3 ? spaces(3 - static_cast<int>(text.size())) + text : text;
}

// The first day of the period after the one `date` lies in.
DayDate next_boundary(int subtotals, DayDate date) {
    const CivilDate d = date_decode(date);
    DayDate next = kLastStorableDay;
    switch (subtotals) {
        case kSubtotalsDay:
            date_add_days(date, 1, next);
            break;
        case kSubtotalsWeek:
            date_add_days(date, 7 - day_of_week(d.year, d.month, d.day), next);
            break;
        case kSubtotalsMonth:
            date_from_calendar(d.year, d.month + 1, 1, next);
            break;
        case kSubtotalsQuarter: {
            // Quarters begin at fiscal months 1, 4, 7 and 10.
            const int offset = ledger().header.fiscal_offset;
            // With an offset of 0, a February date tries month 3, then stops at 4, giving 1 April.
            // Adding 120, a multiple of 3, leaves the remainder test as it is. The month can pass
            // 12 late in the year, so date_from_calendar has to carry it over.
            int month = d.month + 1;
            while ((month - 1 - offset + 120) % 3 != 0)
                ++month;
            date_from_calendar(d.year, month, 1, next);
            break;
        }
        default:
            break;
    }
    return next;
}

// Lines whose amount is marked and kept out of the subtotals.
bool marked_split(const SearchCriteria& criteria, const Xact& xact) {
    // A split's header and its parts stand for the same money, so one side is kept out of the
    // sums: normally the header, or the parts when only unconfirmed transactions are listed.
    return criteria.unconfirmed_only ? is_split_part(xact.kind) : is_split_header(xact.kind);
}

// What a line does to the running balance.
MoneySum balance_change(const Xact& xact) {
    // A kind without an amount of its own leaves the balance alone; a deposit of 50 adds 50 and a
    // payment of 20 takes off 20.
    if (!has_own_amount(xact.kind)) return 0;
    if (is_deposit_side(xact.kind)) return xact.amount;
    return is_payment_side(xact.kind) ? -static_cast<MoneySum>(xact.amount) : 0;
}

// Holds references to the criteria and the output, so both must outlive it. An object serves for
// one print() call, as the page number, sums and balance are not reset.
class Listing {
  public:
    Listing(const SearchCriteria& criteria, bool wide, ReportOutput& out)
        : criteria_(criteria), layout_(layout_for(wide, criteria.balance_mode)), out_(out) {
        balance_ = criteria.starting_balance;
    }

    void print() {
        heading_block();
        column_headings();
        if (criteria_.balance_mode && criteria_.unconfirmed_only) confirmed_balance_line();
        int number = 0;
        for (const std::int16_t record : criteria_.results) {
            if (!out_.alive()) return;
            Xact xact;
            // An unreadable record is passed over without using up a number, so the printed
            // numbers have no gaps.
            if (!read_xact(record, xact)) continue;
            transaction_line(++number, xact);
        }
        // A group is otherwise closed by the line that follows it, so the last one is closed here.
        if (grouping()) subtotal_block();
        totals();
        comments();
    }

  private:
    // Nothing passes the line's last column, the header's long lists
    // included.
    void line(const std::string& text) {
        if (out_.line_number() == 1) page_heading();
        out_.line(std::string_view(text).substr(0, static_cast<std::size_t>(layout_.width)));
    }

    std::string blank() const { return spaces(layout_.width); }

    void page_heading() {
        std::string text = spaces(80);
        overlay(text, 1, period_text(criteria_));
        const std::string page = "Page " + std::to_string(++page_);
        // Ends at column 75 however long the number is: "Page 1" starts at 70, "Page 12" at 69.
        overlay(text, 76 - static_cast<int>(page.size()), page);
        out_.line(trim_right(text));
    }

    void heading_block() {
        line("Account(s): " + criteria_.accounts_text);
        line("Income Categories: " + criteria_.incomes_text);
        line("Expense Categories: " + criteria_.expenses_text);
        line("Payee: " + (criteria_.payee_filter ? trim(criteria_.payee_phrase) : "ALL"));
        line("Confirmation: " + confirmation_text());
        if (criteria_.sort_key != 2)
            line("Sorted by: " + std::string(search_sort_name(criteria_.sort_key)));
        line("Search Period: " + period_text(criteria_));
        line("Printing Date: " + trim(date_text(date_today(), kDateStyleFull)));
        if (criteria_.results_cut)
            line("Only the first " + std::to_string(criteria_.result_limit) +
                 " transactions found are listed.");
        line("");
    }

    std::string confirmation_text() const {
        if (criteria_.unconfirmed_only) return "Unconfirmed Only";
        return criteria_.confirmation_filter ? trim(criteria_.confirmation_text) : "All";
    }

    void column_headings() {
        std::string text = blank();
        if (layout_.account) overlay(text, layout_.account, " Account");
        overlay(text, layout_.date, " Date ");
        overlay(text, layout_.confirmation, "Confrm");
        overlay(text, layout_.check, "ChkNum");
        overlay(text, layout_.payee, "       Payee");
        if (layout_.shared_amount()) {
            overlay(text, layout_.income_category, " Category ");
            overlay(text, layout_.income_amount, "    Amount");
        } else {
            overlay(text, layout_.income_category, " Incomes  ");
            overlay(text, layout_.income_amount, "    Amount");
            overlay(text, layout_.expense_category, " Expenses ");
            overlay(text, layout_.expense_amount, "    Amount");
        }
        if (layout_.balance) overlay(text, layout_.balance, "   Balance");
        line(trim_right(text));
    }

    void confirmed_balance_line() {
        // The first chosen account is the one reported, so balance mode must come with a list that
        // is not empty.
        const int account = criteria_.accounts.items.front();
        const Account& a = ledger().accounts[static_cast<std::size_t>(account)];
        const std::string text = "Last confirmed balance (as of " +
                                 trim(date_text(a.confirmed_date, kDateStyleColumn)) +
                                 "): " + money_text(a.confirmed_balance, kBalancePicture);
        // Right-aligned to the last column of the ten-column balance, 71 + 9 = 80 in the narrow
        // form.
        const int end = layout_.balance + 9;
        line(spaces(end - static_cast<int>(text.size())) + text);
    }

    // A running balance drops the Account column, where the subtotal labels go, so it rules out
    // grouping.
    bool grouping() const { return criteria_.subtotals != kSubtotalsNone && layout_.account; }

    // Whether the line starts a new group.
    bool group_ends(const Xact& xact) {
        if (!have_previous_) return false;
        const Xact& p = previous_;
        switch (criteria_.sort_key) {
            case 2:
                return xact.date >= boundary_;
            case 3:
                return trim(xact.check_number) != trim(p.check_number);
            // A number can mean an income category, an expense category or an account, so the side
            // and the transfer test are compared along with it.
            case 6:
                // A transfer's category field names an account.
                return xact.category != p.category ||
                       is_deposit_side(xact.kind) != is_deposit_side(p.kind) ||
                       is_transfer(xact.kind) != is_transfer(p.kind) ||
                       shown_category_name(xact) != shown_category_name(p);
            case 7:
                return xact.account != p.account;
            case 8:
                return to_upper(trim(xact.payee)) != to_upper(trim(p.payee));
            default:
                return false;
        }
    }

    void transaction_line(int number, const Xact& xact) {
        if (grouping()) {
            if (group_ends(xact)) subtotal_block();
            // Moved on after group_ends has used the old boundary. In date order with monthly
            // subtotals, a line of 5 March sets it to 1 April; one of 2 April closes the group and
            // sets 1 May.
            if (!have_previous_ || xact.date >= boundary_)
                boundary_ = next_boundary(criteria_.subtotals, xact.date);
        }
        const bool income = is_deposit_side(xact.kind);
        std::string text = blank();
        overlay(text, 1, line_number_text(number));
        if (layout_.account) overlay(text, layout_.account, fit(trim(account_name(xact)), 10));
        overlay(text, layout_.date, date_text(xact.date, kDateStyleColumn));
        overlay(text, layout_.confirmation, fit(xact.confirmation, 6));
        overlay(text, layout_.check, fit(xact.check_number, 6));
        overlay(text, layout_.payee, fit(xact.payee, 20));
        const int category = income ? layout_.income_category : layout_.expense_category;
        const int amount = income ? layout_.income_amount : layout_.expense_amount;
        overlay(text, category, fit(shown_category_name(xact), 10));
        overlay(text, amount, money_text(xact.amount, kAmountPicture));
        const bool marked = marked_split(criteria_, xact);
        // The star takes precedence. The plus tells a deposit from a payment where both share the
        // amount column beside a balance.
        if (marked)
            overlay(text, layout_.marker(amount), "*");
        else if (income && layout_.balance && layout_.shared_amount())
            overlay(text, layout_.marker(amount), "+");
        if (layout_.balance) {
            const MoneySum change = balance_change(xact);
            // From a starting balance of 500, a deposit of 200 shows 700; a line that changes
            // nothing shows a dash, marked or not.
            balance_ += change;
            overlay(text, layout_.balance,
                    change != 0 ? money_text(balance_, kAmountPicture) : "       -");
        }
        if (!marked) (income ? group_income_ : group_expense_) += xact.amount;
        group_income_side_ = income;
        previous_ = xact;
        have_previous_ = true;
        if (xact.comment > 0) comments_.emplace_back(number, xact.comment);
        line(trim_right(text));
    }

    static std::string account_name(const Xact& xact) {
        const std::vector<Account>& accounts = ledger().accounts;
        // An account number out of range gives an empty name, and the line is still printed.
        if (xact.account < 1 || xact.account >= static_cast<int>(accounts.size())) return "";
        return accounts[static_cast<std::size_t>(xact.account)].name;
    }

    void subtotal_block() {
        std::string rule = blank();
        overlay(rule, layout_.income_amount, "----------");
        overlay(rule, layout_.expense_amount, "----------");
        line(trim_right(rule));
        const bool by_category = criteria_.sort_key == 6;
        // With one amount column, each side gets its own labelled line, left out when its sum is
        // zero. In category order the side of the group's last line is printed even at zero, so
        // that a group summing to nothing still has its line.
        if (layout_.shared_amount()) {
            if (group_income_ != 0 || (by_category && group_income_side_))
                subtotal_line("Subtotal Income:", group_income_);
            if (group_expense_ != 0 || (by_category && !group_income_side_))
                subtotal_line("Subtotal Expense:", group_expense_);
        } else {
            std::string text = blank();
            overlay(text, layout_.account, "Subtotal:");
            overlay(text, layout_.income_amount, money_text(group_income_, kAmountPicture));
            overlay(text, layout_.expense_amount, money_text(group_expense_, kAmountPicture));
            line(trim_right(text));
        }
        group_income_ = group_expense_ = 0;
    }

    void subtotal_line(std::string_view label, MoneySum sum) {
        std::string text = blank();
        overlay(text, layout_.account, label);
        overlay(text, layout_.income_amount, money_text(sum, kAmountPicture));
        line(trim_right(text));
    }

    void totals() {
        line("");
        for (const std::string& text : search_summary_lines(criteria_))
            line(text);
    }

    void comments() {
        if (comments_.empty() || !out_.alive()) return;
        // A new page when they do not fit, else two blank lines; either way
        // a page's first line is its heading.
        if (!out_.need_lines(static_cast<int>(comments_.size()) + 2, "")) {
            line("");
            line("");
        }
        line("COMMENTS:");
        for (const auto& [number, record] : comments_) {
            std::string comment;
            // The number leads back to the transaction's line; a comment that cannot be read is
            // left out.
            if (!read_comment(record, comment)) continue;
            line(line_number_text(number) + "  " + trim_right(comment));
        }
    }

    const SearchCriteria& criteria_;
    Layout layout_;
    ReportOutput& out_;
    int page_ = 0;
    MoneySum balance_ = 0;
    MoneySum group_income_ = 0;
    MoneySum group_expense_ = 0;
    bool group_income_side_ = false;
    // First day past the current group; it has a meaning once a grouped listing has reached its
    // first transaction.
    DayDate boundary_ = 0;
    Xact previous_;
    bool have_previous_ = false;
    std::vector<std::pair<int, int>> comments_;  // line number, comment record
};

}  // namespace

void write_listing(const SearchCriteria& criteria, bool wide, ReportOutput& out) {
    Listing(criteria, wide, out).print();
}

}  // namespace velkor
