#include "xacts/search/search_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "reports/category_summary.h"
#include "search_register.h"
#include "session/screen_session.h"
#include "support/key_script.h"
#include "support/menu_test_support.h"
#include "support/screen_at_waits.h"
#include "ui/keys.h"
#include "values/calendar.h"
#include "values/text.h"
#include "xacts/search/search_command.h"
#include "xacts/search/search_run.h"

namespace velkor {
namespace {

class SearchScreens : public SearchRegisterTest {
  protected:
    void SetUp() override {
        SearchRegisterTest::SetUp();
        questions_.emplace([](const Question& question) {
            questions().emplace_back(question.text);
            return Answer::Yes;
        });
        questions().clear();
    }
    void TearDown() override {
        questions_.reset();
        SearchRegisterTest::TearDown();
    }
    static std::vector<std::string>& questions() {
        static std::vector<std::string> asked;
        return asked;
    }
    void answer(const KeyScript& keys) {
        waits_ = std::make_unique<ScreenAtWaits>(screen_, keys.strokes);
    }
    // The last wait's screen holds the text somewhere.
    bool last_wait_shows(const std::string& text) const {
        for (int row = 1; row <= 25; ++row)
            if (waits_->row(waits_->waits() - 1, row).find(text) != std::string::npos) return true;
        return false;
    }
    static Xact record(int number) {
        Xact x;
        EXPECT_TRUE(read_xact(number, x));
        return x;
    }
    // To the First date field, the quarter typed, Go.
    static KeyScript quarter_and_go(KeyScript keys = {}) {
        return keys.press(key::Tab, 5).type("1/1/91\r3/31/91\r").alt('G');
    }

    std::unique_ptr<ScreenAtWaits> waits_;

  private:
    std::optional<QuestionsTo> questions_;
};

TEST_F(SearchScreens, OutputShowsOrHidesSubtotalsAndDatesKeepTheirOrder) {
    // A first date after the last moves the last; Printer shows Subtotals,
    // Screen hides them again.
    answer(KeyScript()
               .press(key::Tab, 5)
               .type("4/5/91\r")
               .press(key::Tab)
               .type("p\r")
               .press(key::ShiftTab)
               .type("s\r")
               .press(key::Esc));
    EXPECT_FALSE(search_criteria_form());
    EXPECT_GE(waits_->first_wait_showing("Last date: Apr 5, 1991"), 0);
    const int printer = waits_->first_wait_showing("Output: Printer");
    ASSERT_GE(printer, 0);
    EXPECT_GE(waits_->first_wait_showing("Subtotals: No"), printer);
    EXPECT_FALSE(last_wait_shows("Subtotals"));
    EXPECT_TRUE(last_wait_shows("Output: Screen"));
    EXPECT_EQ(search_criteria().first_date, date_encode(1991, 4, 5));
    EXPECT_EQ(search_criteria().last_date, date_encode(1991, 4, 5));
}

TEST_F(SearchScreens, OneAccountOffersItsUnconfirmedTransactions) {
    answer(KeyScript().type("check\r").alt('G'));
    EXPECT_TRUE(search_criteria_form());
    EXPECT_EQ(questions(), (std::vector<std::string>{
                               "List all unconfirmed and only unconfirmed transactions for "
                               "\"Checking\"?"}));
    const SearchCriteria& criteria = search_criteria();
    EXPECT_TRUE(criteria.unconfirmed_only);
    EXPECT_EQ(criteria.first_date, date_encode(1991, 1, 20));
    EXPECT_EQ(criteria.last_date, date_encode(1991, 3, 4));
    EXPECT_GE(waits_->first_wait_showing("Confirmation: Unconfirmed"), 0);
    EXPECT_GE(waits_->first_wait_showing("First date: Jan 20, 1991"), 0);
}

TEST_F(SearchScreens, RefusedTextsKeepTheFieldOpen) {
    answer(KeyScript()
               .type("none\r")  // no account: refused, the text kept for mending
               .press(key::Backspace, 4)
               .type("all\r")
               .press(key::Tab, 6)  // to Output
               .type("x\r")         // refused
               .press(key::Backspace)
               .type("s\r")
               .press(key::Esc));
    EXPECT_FALSE(search_criteria_form());
    EXPECT_EQ(screen_.report_texts(),
              (std::vector<std::string>{
                  "You must select at least one account.",
                  "Output destination must be either 'Screen', 'Printer' or 'File'."}));
    EXPECT_TRUE(search_criteria().accounts.all());
}

// The list request opens the pick list; each entry picked joins the text.
TEST_F(SearchScreens, PickedEntriesJoinTheListField) {
    answer(KeyScript()
               .press(key::Tab, 2)  // Expenses
               .press(key::CtrlL)
               .type("r\r")  // Rent
               .press(key::Down)
               .press(key::Enter)  // the entry below it
               .press(key::Esc)
               .press(key::Esc));
    EXPECT_FALSE(search_criteria_form());
    EXPECT_GE(waits_->first_wait_showing(" Expenses "), 0);
    const SearchList& expenses = search_criteria().expenses;
    ASSERT_EQ(expenses.count, 2);
    EXPECT_EQ(expenses.items.front(), rent);
    EXPECT_GE(waits_->first_wait_showing("Expenses: Rent, "), 0);
}

// Typing a separator in the pick list pastes the highlighted entry with it,
// so the next name follows straight on.
TEST_F(SearchScreens, ASeparatorTypedInThePickListPastesWithIt) {
    answer(KeyScript()
               .press(key::Tab, 2)  // Expenses
               .press(key::CtrlL)
               .type("r,")   // Rent and a comma
               .type("f\r")  // then Food
               .press(key::Esc)
               .press(key::Esc));
    EXPECT_FALSE(search_criteria_form());
    EXPECT_EQ(search_criteria().expenses.items, (std::vector<int>{rent, food}));
    EXPECT_GE(waits_->first_wait_showing("Expenses: Rent, Food"), 0);
}

// While the pick list pastes, the row under the form offers "Paste" and an
// active "Quit Paste"; both act on the list.
TEST_F(SearchScreens, ThePickListTurnsPickIntoPasteAndQuitPaste) {
    answer(KeyScript().press(key::Tab, 2).press(key::CtrlL).press(key::Esc, 2));
    EXPECT_FALSE(search_criteria_form());
    const int open = waits_->first_wait_showing(" Expenses ");
    ASSERT_GE(open, 0);
    EXPECT_NE(waits_->row(static_cast<std::size_t>(open), 12).find("Paste"), std::string::npos);
    EXPECT_EQ(waits_->row(static_cast<std::size_t>(open), 12).find("Pick"), std::string::npos);
    waits_.reset();

    testing::LateInput keys{screen_};
    keys.press(key::Tab);
    keys.press(key::Tab);
    keys.type("x");  // the edit, and the row, begin
    keys.press(key::Backspace);
    keys.click(12, 53);  // "Pick ": the list opens
    keys.press(key::Down);
    keys.click(12, 53);  // "Paste": the entry below the first
    keys.click(12, 66);  // "Quit Paste"
    keys.press(key::Esc);
    EXPECT_FALSE(search_criteria_form());
    EXPECT_EQ(search_criteria().expenses.count, 1);
    EXPECT_EQ(screen_.row_text(12), std::string(80, ' '));
}

// A help longer than the status row goes on over the row below; the row
// comes back when the edit ends.
TEST_F(SearchScreens, ALongHelpWrapsOntoTheRowBelow) {
    answer(
        KeyScript().press(key::Tab).type("x").press(key::Backspace).type("all\r").press(key::Esc));
    EXPECT_FALSE(search_criteria_form());
    const int editing = waits_->first_wait_showing("Enter names or numbers of income categories");
    ASSERT_GE(editing, 0);
    const auto row = [&](int r) { return waits_->row(static_cast<std::size_t>(editing), r); };
    EXPECT_EQ(trim(row(24)),
              "Enter names or numbers of income categories, 'ALL' or 'NONE' or 'XFER'; range");
    EXPECT_EQ(row(25).substr(0, 26), "operator ':' may be used. ");
    EXPECT_EQ(trim(screen_.row_text(25)), "lc <->");
}

// A key struck during the search asks whether to stop it; meanwhile the
// month being searched shows on the status row.
TEST_F(SearchScreens, TheMonthSearchedShowsOnTheStatusRow) {
    SearchCriteria& criteria = search_criteria();
    criteria.first_date = date_encode(1991, 1, 1);
    criteria.last_date = date_encode(1991, 3, 31);
    answer(KeyScript().type("y"));
    push_key(key::Char, 'x');
    EXPECT_FALSE(run_search(criteria));
    const int asked = waits_->first_wait_showing("Abort transaction search?");
    ASSERT_GE(asked, 0);
    EXPECT_EQ(trim(waits_->row(static_cast<std::size_t>(asked), 24)), "Searching January");
    EXPECT_TRUE(criteria.results.empty());
}

// The button row under the form while a list field is edited: Range ends
// the text with ':' and keeps the field open, None puts in that word.
TEST_F(SearchScreens, ListButtonsWorkOnTheFieldBeingEdited) {
    // Handed over as the program waits: a refused text discards keys typed ahead.
    testing::LateInput keys{screen_};
    keys.press(key::Tab);
    keys.press(key::Tab);
    keys.type("1");
    keys.click(12, 40);  // "Range :"
    keys.type("2\r");
    keys.press(key::ShiftTab);
    keys.press(key::ShiftTab);
    keys.type("1");
    keys.click(12, 16);  // "None"
    keys.press(key::Esc);
    EXPECT_FALSE(search_criteria_form());
    const SearchCriteria& criteria = search_criteria();
    EXPECT_EQ(criteria.expenses.items, (std::vector<int>{food, rent}));
    EXPECT_EQ(criteria.incomes.count, 0);
    EXPECT_EQ(screen_.row_text(12), std::string(80, ' '));  // gone with the edit
}

// "Other..." empties the Confirmation field and asks for the text.
TEST_F(SearchScreens, OtherAsksForAConfirmationText) {
    testing::LateInput keys{screen_};
    keys.press(key::Tab);
    keys.press(key::Tab);
    keys.press(key::Tab);
    keys.press(key::Tab);
    keys.type("o\r");
    keys.type("Jan\r");
    keys.press(key::Esc);
    EXPECT_FALSE(search_criteria_form());
    EXPECT_TRUE(search_criteria().confirmation_filter);
    EXPECT_EQ(search_criteria().confirmation_text, "Jan   ");
}

// Screen output: the register editor on what was found; a change reaches
// the register file.
TEST_F(SearchScreens, ViewEditOpensTheFoundTransactionsForEditing) {
    answer(quarter_and_go()
               .press(key::Enter)     // Ok in the summary
               .press(key::Right, 6)  // the first line's Amount
               .type("3100\r")
               .press(key::Esc)    // leave the editor
               .press(key::Esc));  // and the form
    view_edit_transactions();
    EXPECT_GE(waits_->first_wait_showing("Number of transactions: 10"), 0);
    EXPECT_GE(waits_->first_wait_showing(" Edit Transactions "), 0);
    EXPECT_EQ(record(1).amount, 310000);
}

TEST_F(SearchScreens, ViewEditListsToTheFile) {
    answer(quarter_and_go(KeyScript().press(key::Tab, 7).type("f\r").press(key::Home))
               .press(key::Enter)
               .press(key::Esc));
    view_edit_transactions();
    EXPECT_GE(waits_->first_wait_showing("Cancel Print"), 0);
    EXPECT_NE(printed().find(" 10 Checking   Mar 4"), std::string::npos);
}

// Checks go to the printer with the amount in words.
TEST_F(SearchScreens, ViewEditPrintsChecksFromTheFoundPayments) {
    ledger().accounts[checking].check_format.bytes = {1, 60, 0, 3, 10, 3, 60, 5, 5, 0,
                                                      0, 0,  0, 0, 0,  8, 0,  0, 0, 0};
    answer(quarter_and_go(KeyScript().press(key::Tab, 8).type("y\r").press(key::Home))
               .press(key::Enter)  // Ok in the summary
               .press(key::Enter)  // the first check: 900.00 to Landlord
               .press(key::Esc)
               .press(key::Esc));
    view_edit_transactions();
    EXPECT_GE(waits_->first_wait_showing(" Print Checks "), 0);
    EXPECT_GE(waits_->first_wait_showing(" DONE "), 0);
    const std::string printed_check = contents("printer.out");
    EXPECT_NE(printed_check.find("Landlord"), std::string::npos);
    EXPECT_NE(printed_check.find("Nine Hundred"), std::string::npos);
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

// The category summary's jump lists the transactions of one item over its
// months, and leaves the criteria as they were.
TEST_F(SearchScreens, AnAmountsItemIsListedByTheCategorySummaryJump) {
    install_transaction_listing();
    const ListingHook hook = set_listing_hook(nullptr);
    set_listing_hook(hook);
    ASSERT_NE(hook, nullptr);
    SearchCriteria& criteria = quarter();
    criteria.payee_filter = true;
    criteria.payee_phrase = "Nobody              ";
    answer(KeyScript().press(key::Enter));  // Ok in the summary
    hook(ListingRequest{ItemKind::Expenses, 1, date_encode(1991, 2, 1), date_encode(1991, 3, 31)});
    EXPECT_GE(waits_->first_wait_showing("Number of transactions: 3"), 0);
    const std::string listing = printed();
    EXPECT_NE(listing.find("Expense Categories: Food\n"), std::string::npos);
    EXPECT_NE(listing.find("Income Categories: None\n"), std::string::npos);
    EXPECT_NE(listing.find("  3 Checking   Mar 4"), std::string::npos);
    EXPECT_EQ(listing.find("  4 "), std::string::npos);
    EXPECT_EQ(search_criteria().payee_phrase, "Nobody              ");
}

}  // namespace
}  // namespace velkor
