/*
 * Fills a ledger through RegisterBuilder and leaves it on disk for the tests that open it by path.
 * Accounts and categories come first, because the index each add call returns goes into the lines
 * built afterwards. A small helper turns plain arguments into one transaction, with amounts in
 * cents and fixed widths for the texts.
 */
#include "cli/mixed_register.h"

#include <gtest/gtest.h>

#include "register/ledger.h"
#include "support/posting_register.h"
#include "support/register_fixture.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor::testing {

namespace {

// The amount is a positive count of cents for every kind, so 95000 is 950.00 and the kind alone
// tells money in from money out. Category 0 is passed where the line has no category of its own:
// split headers and both sides of a transfer.
Xact line(XactKind kind, int account, int category, DayDate date, Money cents,
          std::string_view payee, std::string_view check = "", std::string_view confirmation = "") {
    Xact xact;
    xact.kind = kind;
    xact.account = static_cast<std::int16_t>(account);
    xact.category = static_cast<std::int16_t>(category);
    xact.date = date;
    xact.amount = cents;
    xact.payee = fit(payee, 20);
    xact.check_number = fit(check, 6);
    xact.confirmation = fit(confirmation, 6);
    return xact;
}

}  // namespace

void build_mixed_register(const std::string& path) {
    RegisterBuilder books(path, kDefaultLimits, 1991, 6);
    const int checking = books.add_account("Checking");
    const int savings = books.add_account("Savings");
    const int salary = books.add_income("Salary");
    const int interest = books.add_income("Interest");
    const int food = books.add_expense("Food");
    const int rent = books.add_expense("Rent");
    const int cash = cash_account();
    ledger().accounts[checking].confirmed_balance = 350000;
    ledger().accounts[checking].confirmed_date = date_encode(1990, 7, 31);

    // Eleven days before the year starts on July 1, 1990.
    books.add_xact(
        line(Payment, checking, food, date_encode(1990, 6, 20), 1000, "Before the year"));
    books.add_xact(
        line(Deposit, checking, salary, date_encode(1990, 7, 1), 250000, "Employer", "", "Jul 31"));
    // The comment holds a comma and double quotes, characters that CSV output has to quote.
    books.add_xact(
        line(Payment, checking, rent, date_encode(1990, 7, 3), 95000, "Landlord", "1006"),
        "July rent, paid \"late\"");
    // An expense split of 300.00: food 100.00 and 200.00 moved to savings.
    const DayDate split_day = date_encode(1990, 8, 10);
    // The header carries the whole 30000 and the two parts after it must add up to that: 10000 +
    // 20000.
    books.add_xact(line(ExpenseSplitHeader, checking, 0, split_day, 30000, "Market"));
    books.add_xact(
        line(ExpenseSplitPart, checking, food, split_day, 10000, "Market", "", "Split "));
    books.add_xact(
        line(SplitTransferOut, checking, 0, split_day, 20000, "Xfer (Savings)", "", "Split "));
    // Same date and amount as the part above, so what leaves Checking arrives in Savings.
    books.add_xact(line(SplitTransferIn, savings, 0, split_day, 20000, "Payment (Checking)"));
    // A transfer pair, confirmed on the paying side only.
    const DayDate transfer_day = date_encode(1990, 9, 15);
    books.add_xact(line(TransferOut, checking, 0, transfer_day, 50000, "Transfer", "", "Sep 30"));
    books.add_xact(line(TransferIn, savings, 0, transfer_day, 50000, "Payment (Checking)"));
    // An income split of 60.00.
    const DayDate income_day = date_encode(1991, 1, 31);
    // Here too the parts make up the header: 4000 + 2000 = 6000.
    books.add_xact(line(IncomeSplitHeader, savings, 0, income_day, 6000, "Bank"));
    books.add_xact(line(IncomeSplitPart, savings, salary, income_day, 4000, "Bank", "", "Split "));
    books.add_xact(
        line(IncomeSplitPart, savings, interest, income_day, 2000, "Bank", "", "Split "));
    // A hex escape takes in every hex digit that follows, so a letter from a to f placed right
    // after \x82 would become part of it.
    books.add_xact(line(Payment, cash, food, date_encode(1991, 3, 2), 1500, "Caf\x82"));
    // The last day of the fiscal year, still inside a range whose exclusive end is 1991-07-01.
    books.add_xact(
        line(Payment, checking, food, date_encode(1991, 6, 30), 2550, "Grocer, Main St"));
    // A standard set's line: a template, never exported.
    books.add_xact(line(Payment, checking, rent, -1, 95000, "Landlord"));
    books.finish();
    close_test_register();
}

}  // namespace velkor::testing
