/*
 * Applies typed values to single cells of an open register editor and checks the line in the
 * editor's table, the messages given, and what is filed afterwards. apply_cell() tells whether the
 * value was taken; a refused value must leave the line as it was. Changes to the cells reach the
 * register's transactions through write_back(), after which the register's figures must equal
 * those rebuilt.
 */
#include <gtest/gtest.h>

#include <functional>

#include "register/ledger.h"
#include "register/record_io.h"
#include "support/editor_register.h"
#include "support/screen_harness.h"
#include "values/text.h"
#include "xacts/editor/register_editor.h"

namespace velkor {
namespace {

using namespace editor_register;

// Values applied to cells as the cell editor, the pick lists and the pastes
// apply them, on a register of a payment from Checking and a deposit into
// CASH.
class CellValues : public EditorRegisterTest {
  protected:
    void SetUp() override {
        EditorRegisterTest::SetUp();
        // The deposit is stored with the mark that an auto-confirmed account gives its lines,
        // since the account's flag is set further down, after the store.
        Xact cash_deposit = xact(Deposit, kCash, kSalary, 4000, day(5, 2), "...Deposit...");
        cash_deposit.confirmation = ".auto.";
        store({xact(Payment, kChecking, kFood, 1250, day(5, 1), "Grocer"), cash_deposit});
        ledger().accounts[kCash].auto_confirm = true;
        EditorRequest request;
        request.list = {1, 2};
        editor_open(editor_, request);
    }
    void TearDown() override {
        // The editor is closed before the base class takes down the register it was opened on, the
        // reverse of the order in SetUp().
        editor_close(editor_);
        EditorRegisterTest::TearDown();
    }
    const XactLine& line(int n) { return line_at(editor_.table, n); }

    // Declared ahead of the editor, so it is built first and destroyed last.
    testing::ScreenHarness screen_{false};
    RegisterEditor editor_;
};

TEST_F(CellValues, EachColumnTakesItsValueOrRefusesIt) {
    struct Case {
        int line;
        int column;
        const char* text;
        bool taken;
        std::function<bool(const XactLine&)> holds;
        const char* report;
    };
    const Case cases[] = {
        {1, kCheckColumn, "104", true, [](const XactLine& l) { return l.check_number == "   104"; },
         ""},
        {1, kPayeeColumn, "Corner Shop", true,
         [](const XactLine& l) { return l.payee == fit("Corner Shop", 20); }, ""},
        {1, kAmountColumn, "-3", true, [](const XactLine& l) { return l.amount == -300; },
         "Negative amounts are only needed for credits and refunds."},
        {1, kAmountColumn, "12x", false, [](const XactLine& l) { return l.amount == -300; }, ""},
        {1, kDateColumn, "5/40", false, [](const XactLine& l) { return l.date == day(5, 1); }, ""},
        {1, kCategoryColumn, "Rent", true, [](const XactLine& l) { return l.category == kRent; },
         ""},
        // Into an auto-confirmed account: ".auto."; and out of it again: blank.
        {1, kAccountColumn, "CASH", true,
         [](const XactLine& l) { return l.account == kCash && l.confirmation == ".auto."; }, ""},
        {1, kCategoryColumn, "Cash......", false,
         [](const XactLine& l) { return l.category == kRent; },
         "Cash expense on cash account is not permitted."},
        {1, kAccountColumn, "Savings", true,
         [](const XactLine& l) { return l.account == kSavings && l.confirmation == spaces(6); },
         ""},
        {2, kCategoryColumn, "Incom Misc", true,
         [](const XactLine& l) {
             return l.category == reserved_category(ReservedCategory::IncomeMisc);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in column " + std::to_string(c.column));
        reports().clear();
        EXPECT_EQ(apply_cell(editor_, c.line, c.column, c.text), c.taken);
        EXPECT_TRUE(c.holds(line(c.line)));
        const std::vector<std::string> said = reported(ReportKind::Warning);
        const std::vector<std::string> errors = reported(ReportKind::Error);
        // An empty report makes no claim about messages, so a refusal such as "5/40" may still say
        // something. Otherwise the text may come as a warning or as an error.
        if (*c.report) {
            EXPECT_TRUE(std::find(said.begin(), said.end(), c.report) != said.end() ||
                        std::find(errors.begin(), errors.end(), c.report) != errors.end());
        }
    }
    write_back(editor_.table);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(CellValues, ACommentIsWrittenToItsOwnRecordAndAnEmptyOneRemovesIt) {
    ASSERT_TRUE(apply_cell(editor_, 1, kMemoColumn, "  paid at the till"));
    const int comment = line(1).comment;
    // Records 1 and 2 hold the two transactions, so a comment with a record of its own must have a
    // higher number.
    ASSERT_GT(comment, 2);
    std::string text;
    ASSERT_TRUE(read_comment(comment, text));
    EXPECT_EQ(text, fit("paid at the till", 70));
    EXPECT_EQ(line_text(line(1), EditorMode::Edit).substr(76, 1), "Y");

    // Blanks count as an empty comment, and 0 is the line's value for having none.
    ASSERT_TRUE(apply_cell(editor_, 1, kMemoColumn, "   "));
    EXPECT_EQ(line(1).comment, 0);
}

}  // namespace
}  // namespace velkor
