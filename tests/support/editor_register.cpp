/*
 * Builds or opens a small register for the editor's tests and posts its filed transactions, so
 * that the ledger's figures agree with the month indexes. SetUp gives each test a register without
 * transactions through store, and open_fixture puts a copy of a fixture in its place. Both end by
 * clearing the reports, so a test sees what its own steps report. A test can hold figures, a
 * snapshot of the ledger, against rebuilt_figures, the same snapshot after posting everything
 * afresh, to find posting that drifted.
 */
#include "support/editor_register.h"

#include "platform/clock.h"
#include "platform/file.h"
#include "register/header_io.h"
#include "register/ledger.h"
#include "register/line_validation.h"
#include "register/month_index_io.h"
#include "register/posting.h"
#include "register/record_io.h"
#include "register/register_io.h"
#include "support/fixture_files.h"
#include "values/calendar.h"
#include "values/month_names.h"
#include "values/text.h"

namespace velkor {

namespace {

void no_pause(int) {}

template <typename Record>
void add_table_figures(Figures& out, const std::vector<Record>& table) {
    for (std::size_t slot = 1; slot < table.size(); ++slot) {
        const Record& record = table[slot];
        // A slot that is not defined gives no figures, so posting into a blank slot does not show
        // here.
        if (!record.defined) continue;
        const std::string name = trim(record.name);
        out[name + ".posted"] = record.posted_count;
        // Month m lies at kActualBase + m with m from 1, so the January amount of Food, at
        // kActualBase + 1, gets the key "Food.Jan".
        for (int m = 1; m <= 12; ++m)
            out[name + "." + std::string(kMonthShortNames[m])] = record.amounts[kActualBase + m];
    }
}

template <typename Record>
void clear_table_figures(std::vector<Record>& table) {
    for (Record& record : table) {
        record.posted_count = 0;
        for (int m = 1; m <= 12; ++m)
            record.amounts[kActualBase + m] = 0;
    }
}

// Posting adds to what the ledger already holds, so the figures must be clear before this runs, or
// each transaction counts twice. A month index or line that cannot be read is passed over without
// a failure, and its amounts are then missing from the figures.
void post_filed(int sign) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        MonthIndex index;
        if (read_month_index(slot, index) < 0) continue;
        for (int at = 0; at < index.count; ++at) {
            XactLine line;
            if (read_line(index.records[at], line)) post_line(sign, line);
        }
    }
}

}  // namespace

void EditorRegisterTest::SetUp() {
    RegisterTest::SetUp();
    set_pause_hook(no_pause);
    store({});
}

void EditorRegisterTest::TearDown() {
    // The hook is kept outside the test object, so it would reach later tests if it were left set.
    set_pause_hook(nullptr);
    RegisterTest::TearDown();
}

void EditorRegisterTest::open_fixture(const std::string& name) {
    // The register still open is closed before the copy overwrites the file at path().
    close_test_register();
    testing::copy_fixture(name, path());
    ASSERT_TRUE(register_file().open(path(), File::Mode::ReadWrite));
    ASSERT_EQ(read_header(), HeaderCheck::Accepted);
    Ledger& led = ledger();
    // The order matters: the header gives the limits, the limits size the tables, and only then
    // can the tables and payees be read into them.
    ASSERT_TRUE(ledger_allocate(led.header.limits));
    ASSERT_TRUE(ledger_allocate_payees());
    led.file_open = true;
    led.register_read = true;
    ASSERT_TRUE(read_tables());
    ASSERT_TRUE(read_payees());
    post_filed(+1);
    reports().clear();
}

void EditorRegisterTest::store(const std::vector<Xact>& xacts, int month_capacity) {
    using namespace editor_register;
    close_test_register();
    // The table sizes follow the month capacity. With 4 accounts, Checking and Savings take slots
    // 1 and 2, slot 3 stays blank and CASH ends up in slot 4, which the check of kCash below
    // confirms.
    RegisterBuilder books(path(), {month_capacity, 4, 3, 5});
    ASSERT_EQ(books.add_account("Checking"), kChecking);
    ASSERT_EQ(books.add_account("Savings"), kSavings);
    ASSERT_EQ(books.add_income("Salary"), kSalary);
    ASSERT_EQ(books.add_expense("Food"), kFood);
    ASSERT_EQ(books.add_expense("Rent"), kRent);
    for (const Xact& x : xacts)
        books.add_xact(x);
    books.finish();
    ASSERT_EQ(cash_account(), kCash);
    post_filed(+1);
    // Flags left over from building and posting are cleared, so that one found set later comes
    // from the test's own step.
    for (Account& account : ledger().accounts)
        account.changed = false;
    for (Side side : {Side::Income, Side::Expense}) {
        for (Category& category : categories(side))
            category.changed = false;
    }
    reports().clear();
}

std::vector<int> EditorRegisterTest::month_records(int slot) {
    MonthIndex index;
    EXPECT_GE(read_month_index(slot, index), 0);
    // Only the first count entries are in use; the array behind them can be longer.
    return {index.records.begin(), index.records.begin() + index.count};
}

std::vector<std::string> EditorRegisterTest::reported(ReportKind kind) {
    std::vector<std::string> texts;
    for (const auto& [k, text] : reports()) {
        if (k == kind) texts.push_back(text);
    }
    return texts;
}

DayDate day(int month, int day_of_month) { return date_encode(1991, month, day_of_month); }

Xact xact(int kind, int account, int category, std::int32_t amount, DayDate date,
          const char* payee) {
    Xact x;
    x.kind = static_cast<std::int16_t>(kind);
    x.account = static_cast<std::int16_t>(account);
    x.category = static_cast<std::int16_t>(category);
    x.amount = amount;
    x.date = date;
    x.payee = fit(payee, 20);
    // Split parts are marked in the confirmation field; other kinds keep the default that Xact
    // gives it.
    if (is_split_part(kind)) x.confirmation = "Split ";
    return x;
}

Figures editor_register::figures() {
    const Ledger& led = ledger();
    Figures out;
    add_table_figures(out, led.accounts);
    add_table_figures(out, led.incomes);
    add_table_figures(out, led.expenses);
    for (std::size_t slot = 1; slot < led.accounts.size(); ++slot) {
        const Account& account = led.accounts[slot];
        if (!account.defined) continue;
        const std::string name = trim(account.name);
        out[name + ".unconfirmed_deposits"] = account.unconfirmed_deposit_count;
        out[name + ".unconfirmed_deposit_sum"] = account.unconfirmed_deposit_sum;
        out[name + ".unconfirmed_payments"] = account.unconfirmed_payment_count;
        out[name + ".unconfirmed_payment_sum"] = account.unconfirmed_payment_sum;
    }
    return out;
}

Figures editor_register::rebuilt_figures() {
    Ledger& led = ledger();
    // Posting works on the live ledger, so whole tables are set aside, not just the figures.
    // Putting them back also undoes any other field that posting touches.
    const std::vector<Account> accounts = led.accounts;
    const std::vector<Category> incomes = led.incomes;
    const std::vector<Category> expenses = led.expenses;
    clear_table_figures(led.accounts);
    clear_table_figures(led.incomes);
    clear_table_figures(led.expenses);
    for (Account& account : led.accounts) {
        account.unconfirmed_deposit_count = account.unconfirmed_payment_count = 0;
        account.unconfirmed_deposit_sum = account.unconfirmed_payment_sum = 0;
    }
    post_filed(+1);
    // The snapshot has to be taken before the saved tables return.
    Figures out = figures();
    led.accounts = accounts;
    led.incomes = incomes;
    led.expenses = expenses;
    return out;
}

}  // namespace velkor
