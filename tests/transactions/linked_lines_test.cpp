/*
 * Checks that a new amount on one line of a table is carried to the lines linked with it: the
 * other end of a transfer, or the header of a split. The fixture stores five records, and each
 * test changes one amount through new_amount, which imitates the editor and then calls
 * keep_linked_lines. Hooks note redraws, the alert and questions in one shared list, so a test can
 * compare their order. Each test ends by writing the table back and comparing the running figures
 * with rebuilt ones.
 */
#include "transactions/linked_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "context/messages.h"
#include "register/ledger.h"
#include "support/editor_register.h"

namespace velkor {
namespace {

using namespace editor_register;

constexpr const char* kHeaderQuestion =
    "Update split-transaction header to maintain correct total?";

// A transfer pair (lines 1 and 2) and a split of 30.00 in two parts (lines 3
// to 5), edited without a screen: the questions go to a hook, the redraws and
// the alert are noted in order.
class LinkedLinesTest : public EditorRegisterTest {
  protected:
    void SetUp() override {
        EditorRegisterTest::SetUp();
        store({xact(TransferOut, kChecking, 0, 5000, day(3, 2), "Savings"),
               xact(TransferIn, kSavings, 0, 5000, day(3, 2), "Checking"),
               xact(ExpenseSplitHeader, kChecking, 0, 3000, day(3, 5), "Market"),
               xact(ExpenseSplitPart, kChecking, kFood, 2000, day(3, 5), "Market"),
               xact(ExpenseSplitPart, kChecking, kRent, 1000, day(3, 5), "Market")});
        events().clear();
        questions_.emplace(answer);
    }
    // The question hook is dropped before the base fixture is torn down, the reverse of the order
    // in SetUp.
    void TearDown() override {
        questions_.reset();
        EditorRegisterTest::TearDown();
    }

    // Static because the hooks are captureless lambdas and a static function, which cannot reach
    // the fixture object. The list outlives a test, so SetUp empties it.
    static std::vector<std::string>& events() {
        static std::vector<std::string> noted;
        return noted;
    }
    // Keeps its value from one test to the next, so a test that expects a question sets it first.
    static inline bool answer_yes = true;
    static Answer answer(const Question& question) {
        events().push_back(std::string(question.text));
        return answer_yes ? Answer::Yes : Answer::No;
    }

    // Line n's amount changed as the editor changes it, then its linked lines
    // kept in step.
    void new_amount(int n, Money amount) {
        LineSlot& slot = line_slot(table_, n);
        const Money old_amount = slot.line.amount;
        // The old amount has to leave the figures while the line still holds it; after the
        // assignment the new amount would be taken out instead.
        unpost_editor_line(lines_, slot.line);
        slot.line.amount = amount;
        post_editor_line(lines_, slot.line);
        slot.flags |= kLineChanged;
        keep_linked_lines(lines_, n, kAmountColumn, old_amount);
    }

    // Declared before lines_, whose initialiser refers to it.
    LineTable table_ = make_line_table({1, 2, 3, 4, 5});
    EditedLines lines_{
        .table = table_,
        .redraw = [](int line) { events().push_back("draw " + std::to_string(line)); },
        .alert = [] { events().push_back("alert"); }};
    std::optional<QuestionsTo> questions_;
};

TEST_F(LinkedLinesTest, ATransfersOtherEndTakesTheNewAmountUnasked) {
    new_amount(1, 7500);
    EXPECT_EQ(line_at(table_, 2).amount, 7500);
    EXPECT_EQ(events(), (std::vector<std::string>{"draw 2"}));
    EXPECT_EQ(write_back(table_), 0);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(LinkedLinesTest, ASplitsHeaderFollowsAPartWhenTheUserAgrees) {
    answer_yes = true;
    new_amount(4, 2500);
    // The part grew by 500, from 2000 to 2500, so the header goes from 3000 to 3500.
    EXPECT_EQ(line_at(table_, 3).amount, 3500);
    EXPECT_EQ(events(), (std::vector<std::string>{"alert", kHeaderQuestion, "draw 3"}));
    EXPECT_EQ(write_back(table_), 0);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(LinkedLinesTest, ASplitsHeaderStaysWhenTheUserDeclines) {
    answer_yes = false;
    new_amount(4, 2500);
    // The parts now add up to 3500 against a header of 3000, and the figures must still agree with
    // rebuilt ones.
    EXPECT_EQ(line_at(table_, 3).amount, 3000);
    EXPECT_EQ(events(), (std::vector<std::string>{"alert", kHeaderQuestion}));
    EXPECT_EQ(write_back(table_), 0);
    EXPECT_EQ(figures(), rebuilt_figures());
}

}  // namespace
}  // namespace velkor
