/*
 * Builds the register that the search and listing tests share, and gives them criteria and texts
 * to compare with. SetUp() fixes today's date first, then writes accounts, categories and
 * transactions through a RegisterBuilder, rebuilds the figures and clears the shared criteria.
 * TearDown() closes the register and puts the date source back before the base fixture finishes.
 * Tests name records by number, so the order in which transactions are added matters.
 */
#include "search_register.h"

#include <fstream>
#include <iterator>

#include "register/ledger.h"
#include "register/register_validation.h"
#include "session/screen_session.h"
#include "support/editor_register.h"
#include "support/register_fixture.h"
#include "values/calendar.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

// A split part keeps the confirmation that xact() gave it; the confirmation text belongs to the
// header. Both text fields are six characters wide.
Xact make(int kind, int account, int category, std::int32_t amount, DayDate date, const char* payee,
          const char* confirmation = "", const char* check = "") {
    Xact x = xact(kind, account, category, amount, date, payee);
    if (!is_split_part(kind)) x.confirmation = fit(confirmation, 6);
    x.check_number = fit(check, 6);
    return x;
}

DayDate on(int month, int day) { return date_encode(1991, month, day); }

}  // namespace

void SearchRegisterTest::SetUp() {
    PrintTest::SetUp();
    old_today_ = set_today_source([] { return CivilDate{1991, 3, 15}; });
    set_program_today(date_encode(1991, 3, 15));
    make_today_date_text();
    RegisterBuilder books(path("VELKOR.REG"), RegisterLimits{40, 4, 3, 6});
    checking = books.add_account("Checking");
    savings = books.add_account("Savings");
    salary = books.add_income("Salary");
    food = books.add_expense("Food");
    rent = books.add_expense("Rent");
    // Records are numbered in this order, and a comment takes the number after its transaction:
    // the rent is 2, its comment 3, the transfer 4 and 5. Anything inserted before the end shifts
    // the numbers the tests expect.
    books.add_xact(make(Deposit, checking, salary, 300000, on(1, 2), "Employer", "Jan 31"));
    books.add_xact(make(Payment, checking, rent, 90000, on(1, 5), "Landlord", "Jan 31", "101"),
                   "January rent");
    books.add_xact(make(TransferOut, checking, savings, 50000, on(1, 20), "Savings"));
    books.add_xact(make(TransferIn, savings, checking, 50000, on(1, 20), "Checking"));
    // The header carries the whole 120.00 and no category; its parts follow it directly and must
    // add up to it, 80.00 + 40.00.
    books.add_xact(make(ExpenseSplitHeader, checking, 0, 12000, on(2, 3), "Market", "", "102"));
    books.add_xact(make(ExpenseSplitPart, checking, food, 8000, on(2, 3), "Market"));
    books.add_xact(make(ExpenseSplitPart, checking, rent, 4000, on(2, 3), "Market"));
    books.add_xact(make(Payment, checking, food, 4550, on(2, 10), "Grocer", "", "103"),
                   "Weekly shopping");
    books.add_xact(make(Deposit, savings, salary, 25000, on(3, 1), "Employer"));
    books.add_xact(make(Payment, checking, food, -1200, on(3, 4), "Grocer"));
    // The confirmed balance is given, not summed: the two confirmed transactions alone would make
    // 2100.00.
    Account& account = ledger().accounts[static_cast<std::size_t>(checking)];
    account.confirmed_balance = 100000;
    account.confirmed_date = on(1, 31);
    books.finish();
    ASSERT_TRUE(rebuild_register(false));
    reset_search_criteria();
}

void SearchRegisterTest::TearDown() {
    close_test_register();
    set_today_source(old_today_);
    make_today_date_text();
    PrintTest::TearDown();
}

// Returns the shared criteria themselves, so changes reach later searches. Filters set earlier
// stay in force unless reset_search_criteria() is called first.
SearchCriteria& SearchRegisterTest::quarter() {
    SearchCriteria& criteria = search_criteria();
    criteria.first_date = on(1, 1);
    criteria.last_date = on(3, 31);
    criteria.printed_output = true;
    preferences().printout_destination = OutputDest::File;
    return criteria;
}

std::string SearchRegisterTest::printed() {
    std::string plain;
    for (char c : contents("VELKOR.OUT"))
        if (c != '\r') plain += c;
    return plain;
}

// Read in binary, so line ends arrive as they are stored. A file that cannot be opened fails the
// test by name and gives an empty text.
std::string SearchRegisterTest::expected(const std::string& name) {
    std::ifstream file(std::string(VELKOR_TEST_DIR) + "/expected/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace velkor
