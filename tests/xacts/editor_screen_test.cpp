#include <gtest/gtest.h>

#include "register/ledger.h"
#include "register/record_io.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "ui/keys.h"
#include "values/text.h"
#include "xact_books.h"
#include "xacts/register_editor.h"

namespace velkor {
namespace {

using namespace xbooks;

class EditorScreen : public XactBooksTest {
  protected:
    // The register's lines: a payment, a transfer to Savings with its
    // counterpart, and a split of two parts.
    void SetUp() override {
        XactBooksTest::SetUp();
        Xact out = xact(TransferOut, kChecking, 0, 5000, day(3, 4), "Savings");
        Xact in = xact(TransferIn, kSavings, 0, 5000, day(3, 4), "Checking");
        store({xact(Payment, kChecking, kFood, 1250, day(3, 2), "Grocer"), out, in,
               xact(ExpenseSplitHeader, kChecking, 0, 3000, day(3, 6), "Market"),
               xact(ExpenseSplitPart, kChecking, kFood, 2000, day(3, 6), "Market"),
               xact(ExpenseSplitPart, kChecking, kRent, 1000, day(3, 6), "Market")});
    }

    // Runs the editor in Edit mode over the six lines with the keys given.
    std::vector<std::int16_t> edit(const KeyScript& keys, EditorMode mode = EditorMode::Edit) {
        waits_ = std::make_unique<ScreenAtWaits>(screen_, keys.strokes);
        EditorRequest request;
        request.mode = mode;
        request.list = {1, 2, 3, 4, 5, 6};
        return run_register_editor(request);
    }
    static Xact record(int number) {
        Xact x;
        EXPECT_TRUE(read_xact(number, x));
        return x;
    }
    // The screen row of list line n at wait w.
    std::string shown(std::size_t w, int n) const { return waits_->row(w, 2 + n); }

    testing::ScreenHarness screen_{false};
    std::unique_ptr<ScreenAtWaits> waits_;
};

TEST_F(EditorScreen, TheListShowsTitleHeadingAndOneLinePerTransaction) {
    edit(KeyScript().press(key::Esc));
    EXPECT_NE(waits_->row(0, 1).find(" Edit Transactions "), std::string::npos);
    EXPECT_EQ(waits_->row(0, 2).substr(1, 78),
              "Account    Date     Confrm        Payee         Category   ChkNum  Amount Memo");
    EXPECT_EQ(shown(0, 1).substr(1, 77),
              "Checking   3/2/91          Grocer               Food                  12.50  ");
    EXPECT_EQ(shown(0, 2).substr(49, 10), "Xfer Out  ");
    EXPECT_EQ(shown(0, 3).substr(49, 10), "Xfer Into ");
    EXPECT_EQ(shown(0, 4).substr(49, 10), "MULTIPLE  ");
}

TEST_F(EditorScreen, ANewAmountOnATransferMovesItsPartnerToo) {
    edit(KeyScript().press(key::Down).press(key::Right, 6).type("75\r").press(key::Esc));
    const int w = waits_->first_wait_showing("75.00");
    ASSERT_GE(w, 0);
    EXPECT_EQ(shown(w, 2).substr(67, 9), "    75.00");
    EXPECT_EQ(shown(w, 3).substr(67, 9), "    75.00");
    EXPECT_EQ(record(2).amount, 7500);
    EXPECT_EQ(record(3).amount, 7500);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EditorScreen, APartsNewAmountOffersToMendTheHeader) {
    // Part two of the split, 10.00 to 15.00; Yes to the question.
    edit(KeyScript().press(key::Down, 5).press(key::Right, 6).type("15\ry").press(key::Esc));
    EXPECT_GE(waits_->first_wait_showing("Update split-transaction header"), 0);
    EXPECT_EQ(record(4).amount, 3500);
    EXPECT_EQ(record(6).amount, 1500);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EditorScreen, AnInconsistentSplitOnlyWarns) {
    edit(KeyScript()
             .press(key::Down, 4)
             .press(key::Right, 6)
             .type("21\rn")  // part one, the header left: the split no longer adds up
             .press(key::Down)
             .type("11\r")
             .press(key::Esc));
    EXPECT_EQ(reported(ReportKind::Warning).size(), 1u);
    EXPECT_EQ(record(4).amount, 3000);
    EXPECT_EQ(record(6).amount, 1100);
}

TEST_F(EditorScreen, APartsDateInAnotherMonthMovesTheWholeSplit) {
    edit(KeyScript().press(key::Down, 4).press(key::Right).type("4/9\ry").press(key::Esc));
    EXPECT_EQ(month_records(3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(month_records(4), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(record(4).date, day(4, 9));
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EditorScreen, DeletionsAreConfirmedOrReexaminedOnLeaving) {
    // Delete lines 1 and 2, leave, re-examine, restore line 2, leave, delete.
    const std::vector<std::int16_t> list = edit(KeyScript()
                                                    .press(key::Del)
                                                    .press(key::Del)
                                                    .press(key::Esc)
                                                    .type("r")
                                                    .press(key::Up)
                                                    .press(key::Ins)
                                                    .press(key::Esc)
                                                    .press(key::Enter));
    const int asked = waits_->first_wait_showing("permanently delete the 2");
    ASSERT_GE(asked, 0);
    EXPECT_NE(shown(asked, 1).find("This transaction deleted. (<Insert> to restore.)"),
              std::string::npos);
    EXPECT_GE(waits_->first_wait_showing("permanently delete the 1"), asked + 1);
    EXPECT_EQ(list, (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(month_records(3), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(record(1).kind, -Payment);
    EXPECT_EQ(figures(), rebuilt_figures());
}

TEST_F(EditorScreen, ARefusedCellIsExplainedAndKeepsItsValue) {
    edit(KeyScript().press(key::Down, 2).press(key::Right, 3).type("x").press(key::Esc));
    EXPECT_EQ(reported(ReportKind::Warning),
              (std::vector<std::string>{"Changing payee on transfer is not permitted."}));
    EXPECT_EQ(record(3).payee, fit("Checking", 20));
}

TEST_F(EditorScreen, APrintCheckOfADeletedLineIsRefused) {
    edit(KeyScript()
             .press(key::Del)
             .press(key::Up)
             .press(key::Enter)
             .press(key::Esc)
             .press(key::Enter),
         EditorMode::PrintChecks);
    EXPECT_EQ(reported(ReportKind::Error),
              (std::vector<std::string>{"Cannot print deleted transaction."}));
    EXPECT_NE(waits_->row(0, 1).find(" Print Checks "), std::string::npos);
}

}  // namespace
}  // namespace velkor
