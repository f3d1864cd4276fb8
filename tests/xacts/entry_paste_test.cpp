#include "register/filing.h"
#include "register/frequent_payees.h"
#include "register/ledger.h"
#include "xacts/entry_fixture.h"
#include "xacts/paste/paste_lists.h"

namespace velkor {
namespace {

// Entry with the paste buttons up and a frequent-payee list.
class EntryPasteTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        ASSERT_TRUE(ledger_allocate_payees());
        open_paste_buttons(false);
    }
    void TearDown() override {
        close_paste_buttons();
        EntryTest::TearDown();
    }

    void keep(int kind, int category, Money amount, const char* payee, const char* check) {
        XactLine x = empty_line();
        x.kind = static_cast<std::int16_t>(kind);
        x.account = static_cast<std::int16_t>(checking);
        x.category = static_cast<std::int16_t>(category);
        x.amount = amount;
        x.payee = fit(payee, 20);
        x.check_number = check;
        keep_frequent_payee(x);
    }

    // The prompt row when the machine first waited at the Amount step.
    std::string amount_prompt() const {
        for (std::size_t w = 0; w < waits->waits(); ++w)
            if (waits->row(w, 24).starts_with("Amount: $")) return trim_right(waits->row(w, 24));
        return {};
    }
};

TEST_F(EntryPasteTest, FastPasteFromTheAccountStepStopsAtTheAmountWithEveryFieldTaken) {
    keep(Payment, groceries, 2500, "Grocer", "ATM   ");
    keep(Payment, rent, 1200, "Savings", "ATM   ");  // a payee that names an account
    struct Case {
        const char* what;
        int moves_right;  // to the entry in the list
        int kind;
        const char* check_number;
        const char* amount_prompt;
        int comments;  // a transfer asks for its counterpart's comment too
    };
    const Case cases[] = {
        {"a payment", 0, Payment, "ATM   ", "Amount: $25.00____", 1},
        {"a transfer", 1, TransferOut, "  1006", "Amount: $12.00____", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list = ListedLines{};
        batch = EntryBatch{};
        ledger().accounts[checking].last_check_number = 1005;
        KeyScript keys;
        keys.press(key::CtrlL);  // the Accounts list
        keys.alt('f');           // the Frequent button replaces it by the frequent payees
        keys.press(key::Right, c.moves_right);
        keys.alt('f');  // now Fast Paste
        keys.press(key::Enter, 1 + c.comments).press(key::Esc);
        EXPECT_EQ(enter(keys), EntryEnd::Quit);

        EXPECT_EQ(amount_prompt(), c.amount_prompt);
        ASSERT_GE(list.count(), 1);
        EXPECT_EQ(line(1).kind, c.kind);
        EXPECT_EQ(line(1).account, checking);
        EXPECT_EQ(line(1).date, date_encode(1991, 3, 15));
        EXPECT_EQ(line(1).check_number, c.check_number);
        if (c.kind == TransferOut) {
            EXPECT_EQ(payee(line(1)), "Savings");
            ASSERT_EQ(list.count(), 2);
            EXPECT_EQ(line(2).kind, TransferIn);
            EXPECT_EQ(line(2).amount, 1200);
        } else {
            EXPECT_EQ(payee(line(1)), "Grocer");
            EXPECT_EQ(line(1).category, groceries);
            EXPECT_EQ(line(1).amount, 2500);
            EXPECT_EQ(ledger().accounts[checking].last_check_number, 1005)
                << "a pasted ATM uses no number";
        }
    }
}

TEST_F(EntryPasteTest, AListOpenedForViewingStaysWhileTypingAndPickPastesFromItLater) {
    KeyScript keys;
    keys.press(key::Enter);                    // Checking
    keys.alt('a');                             // Date step: the Accounts list, for viewing
    keys.press(key::Enter);                    // the date taken under it
    keys.alt('p');                             // Payee step: Pick reopens the list for pasting
    keys.press(key::Right).press(key::Enter);  // Savings
    keys.press(key::Enter).type("5").press(key::Enter);  // check number, amount
    keys.press(key::Enter, 2).press(key::Esc);           // both comments
    EXPECT_EQ(enter(keys), EntryEnd::Quit);

    std::size_t viewing = 0;  // the first wait with the list's title on row 1
    while (viewing < waits->waits() &&
           waits->row(viewing, 1).find(" Accounts ") == std::string::npos)
        ++viewing;
    ASSERT_LT(viewing + 1, waits->waits());
    EXPECT_TRUE(waits->row(viewing, 24).starts_with("Date: ")) << "the Date field is asked again";
    EXPECT_EQ(waits->row(viewing, 11).find("Paste"), std::string::npos);
    const std::string& payee_step = waits->row(viewing + 1, 24);
    EXPECT_TRUE(payee_step.starts_with("Payee: ")) << payee_step;
    EXPECT_NE(waits->row(viewing + 1, 1).find(" Accounts "), std::string::npos)
        << "still shown after the date was taken";
    ASSERT_GE(list.count(), 1);
    EXPECT_EQ(line(1).kind, TransferOut);
    EXPECT_EQ(payee(line(1)), "Savings");
    EXPECT_EQ(line(1).date, date_encode(1991, 3, 15));
}

TEST_F(EntryPasteTest, ANewPayeeEnteredIntoAFullListOfUnusedEntriesTakesTheNextPlace) {
    // As validation leaves a full list whose payees no transaction uses.
    FrequentPayeeList& payees = *ledger().payees;
    for (int p = 0; p < kPayeeCount; ++p)
        keep(Payment, rent, p, ("P" + std::to_string(p)).c_str(), "      ");
    for (FrequentPayee& entry : payees.entries)
        entry.use_count = 0;
    payees.replace_position = 41;

    KeyScript keys;
    keys.press(key::Enter).press(key::Enter);  // Checking, today
    keys.type("Newcomer").press(key::Enter).type("gro").press(key::Enter);
    keys.press(key::Enter).type("7.25").press(key::Enter).press(key::Enter).press(key::Esc);
    EXPECT_EQ(enter(keys), EntryEnd::Quit);

    XactLine* lines[] = {&list.lines[0]};
    EXPECT_EQ(file_lines(lines), std::vector<bool>{false});
    EXPECT_EQ(payees.replace_position, 42);
    EXPECT_EQ(trim(payees.entries[42].payee), "Newcomer");
    EXPECT_EQ(payees.entries[42].use_count, 1);
    EXPECT_EQ(payees.entries[42].amount, 725);
    EXPECT_EQ(payees.entries[42].category, groceries);
}

}  // namespace
}  // namespace velkor
