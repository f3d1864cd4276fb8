#include "calc/calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/calculator_state.h"
#include "session/screen_session.h"
#include "support/menu_test_support.h"
#include "support/screen_harness.h"
#include "ui/calculator_hook.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/reversed_colours.h"
#include "ui/screen.h"

namespace velkor {
namespace {

using testing::LateInput;
using testing::ScreenHarness;
using testing::SnapshotOnF2;

// The calculator on a headless screen, its memory fresh; F2 inside it takes
// a snapshot of the screen instead of opening a second calculator.
class CalculatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        start_screen_session();
        set_calculator_value(0);
    }
    void TearDown() override { start_screen_session(); }

    static std::string row25(int shot) { return SnapshotOnF2::row(shot, 25); }
    static std::string result_shown(int shot) { return row25(shot).substr(60, 10); }
    static std::string expression_shown(int shot) { return row25(shot).substr(8, 46); }

    ScreenHarness screen;
    SnapshotOnF2 snapshot;
};

TEST_F(CalculatorTest, EnterShowsTheResultAndStartsTheNextExpressionFromIt) {
    screen.press(key::F2);
    screen.type("10/4");
    screen.press(key::Enter);
    screen.press(key::F2);
    screen.type("p*2");  // replaces the result offered untouched
    screen.press(key::Enter);
    screen.press(key::Right);  // keeps it and goes on from it
    screen.type("+1");
    screen.press(key::Enter);
    screen.press(key::F2);
    screen.press(key::Esc);
    calculator();

    ASSERT_EQ(SnapshotOnF2::count(), 3);
    EXPECT_EQ(row25(0).substr(0, 7), "EXPRSN:");
    EXPECT_EQ(row25(0).substr(55, 5), "RSLT:");
    EXPECT_EQ(SnapshotOnF2::attr(0, 25, 1), role_attr(role::Highlight));
    EXPECT_EQ(SnapshotOnF2::attr(0, 25, 56), role_attr(role::Highlight));
    EXPECT_EQ(result_shown(0), "      0.00");
    EXPECT_EQ(result_shown(1), "      2.50");
    EXPECT_EQ(expression_shown(1).substr(0, 6), "2.50__");
    EXPECT_EQ(result_shown(2), "      6.00");
    EXPECT_EQ(calculator_value(), 6);  // kept for amount fields
    EXPECT_TRUE(screen.report_texts().empty());
}

TEST_F(CalculatorTest, AnErrorIsShownAndTheCursorGoesToIt) {
    screen.type("1/0");
    screen.press(key::Enter);
    screen.press(key::F2);
    screen.type("2");  // at the divisor: 1/20
    screen.press(key::Enter);
    screen.press(key::F2);
    screen.press(key::Enter);  // an expression that is not empty evaluates again
    screen.press(key::Esc);
    calculator();

    ASSERT_EQ(SnapshotOnF2::count(), 2);
    EXPECT_EQ(result_shown(0), "**error** ");
    EXPECT_EQ(SnapshotOnF2::attr(0, 25, 61), role_attr(role::Highlight));
    EXPECT_EQ(expression_shown(0).substr(0, 4), "1/0 ");
    EXPECT_EQ(result_shown(1), "      0.05");
    EXPECT_EQ(screen.report_texts(), std::vector<std::string>{"Division by zero"});
}

TEST_F(CalculatorTest, EnterOnAnEmptyExpressionEnds) {
    screen.type("rent=650");
    screen.press(key::Enter);
    screen.type("r*12");
    screen.press(key::Enter);
    for (int i = 0; i < 7; ++i)
        screen.press(key::Backspace);
    screen.press(key::Enter);
    calculator();
    EXPECT_EQ(calculator_state().last_result, 7800);
    EXPECT_EQ(variable_slot(2).name, "rent");
    EXPECT_EQ(calculator_value(), 7800);
}

TEST_F(CalculatorTest, ControlLPastesAChosenVariable) {
    LateInput keys(screen);  // the list discards keys typed ahead of it
    screen.type("rent=650");
    screen.press(key::Enter);
    screen.type("2*");
    screen.press(key::CtrlL);
    keys.press(key::F2);  // a snapshot of the list
    keys.type("r");
    keys.press(key::Enter);
    keys.press(key::Esc);
    calculator();

    EXPECT_EQ(calculator_state().last_result, 1300);
    ASSERT_EQ(SnapshotOnF2::count(), 1);
    EXPECT_GT(SnapshotOnF2::find_row(0, "Paste previously defined"), 0);
    EXPECT_GT(SnapshotOnF2::find_row(0, "Previous=    650.00"), 0);
    EXPECT_GT(SnapshotOnF2::find_row(0, "rent=    650.00"), 0);
}

TEST_F(CalculatorTest, AVariablePastedAfterAResultJoinsTheResult) {
    LateInput keys(screen);
    screen.type("rent=650");
    screen.press(key::Enter);  // the field shows 650.00, the cursor after it
    screen.press(key::CtrlL);
    keys.type("r");
    keys.press(key::F2);
    keys.press(key::Enter);
    keys.press(key::Esc);
    calculator();

    ASSERT_EQ(SnapshotOnF2::count(), 1);
    EXPECT_EQ(expression_shown(0).substr(0, 12), "650.00+rent ");
    EXPECT_EQ(calculator_state().last_result, 1300);
}

TEST_F(CalculatorTest, HelpWithoutAFieldOffersOnlyToQuit) {
    LateInput keys(screen);  // the help window discards keys typed ahead of it
    screen.type("1+1");
    screen.press(key::Help);
    keys.press(key::F2);  // a snapshot of the help window
    keys.type("q");       // quits the calculator
    calculator();

    ASSERT_EQ(SnapshotOnF2::count(), 1);
    EXPECT_GT(SnapshotOnF2::find_row(0, "Type expression and hit"), 0);
    EXPECT_GT(SnapshotOnF2::find_row(0, "quit calculator"), 0);
    EXPECT_EQ(SnapshotOnF2::find_row(0, "Paste result"), 0);
    EXPECT_EQ(calculator_state().last_result, 0);  // nothing was evaluated
}

TEST_F(CalculatorTest, TwoClicksImportANumberShownOnTheScreen) {
    put_str(10, 5, role_attr(role::Normal), "Balance: -1,650.00 now");
    // The comma ends the run of number characters: a click on the 5 takes "650.00".
    screen.type("2");
    screen.click(10, 18);
    screen.press(key::F2);
    screen.click(10, 17);  // the second click pastes "+650"
    screen.press(key::Enter);
    screen.press(key::Esc);
    calculator();

    ASSERT_EQ(SnapshotOnF2::count(), 1);
    for (int col = 17; col <= 22; ++col) {
        EXPECT_EQ(SnapshotOnF2::attr(0, 10, col), reversed_colours(role_attr(role::Normal))) << col;
    }
    EXPECT_EQ(SnapshotOnF2::attr(0, 10, 16), role_attr(role::Normal));
    EXPECT_EQ(calculator_state().last_result, 652);
    EXPECT_EQ(screen.attrs(10, 17, 6), std::vector<std::uint8_t>(6, role_attr(role::Normal)));
}

TEST_F(CalculatorTest, OtherClicks) {
    put_str(10, 5, role_attr(role::Normal), "Total 75 --");
    const int beeps_before = screen.beeps();
    screen.type("3*5");
    screen.click(10, 6);   // not a number: beeps
    screen.click(10, 15);  // dashes without a digit: beeps
    screen.mouse_down(10, 11);
    screen.mouse_up(10, 22);  // press and release too far apart: beeps
    screen.click(10, 11);     // highlights 75
    screen.click(25, 57);     // elsewhere: only takes the highlight away
    screen.click(25, 57);     // the result label is Enter
    screen.press(key::Esc);
    calculator();

    EXPECT_EQ(screen.beeps() - beeps_before, 3);
    EXPECT_EQ(calculator_state().last_result, 15);
    EXPECT_EQ(screen.attrs(10, 11, 2), std::vector<std::uint8_t>(2, role_attr(role::Normal)));
}

TEST_F(CalculatorTest, AHighlightLeftAtTheEndIsTakenAway) {
    put_str(10, 5, role_attr(role::Normal), "42");
    screen.click(10, 5);
    screen.press(key::F2);
    screen.press(key::Esc);
    calculator();
    ASSERT_EQ(SnapshotOnF2::count(), 1);
    const std::uint8_t highlighted = reversed_colours(role_attr(role::Normal));
    EXPECT_EQ(SnapshotOnF2::attr(0, 10, 5), highlighted);
    EXPECT_EQ(SnapshotOnF2::attr(0, 10, 6), highlighted);
    EXPECT_EQ(screen.attrs(10, 5, 2), std::vector<std::uint8_t>(2, role_attr(role::Normal)));
}

TEST_F(CalculatorTest, ANewResultIsNotOverwrittenByAnOldHighlight) {
    screen.type("2*3");
    screen.press(key::Enter);
    screen.click(25, 68);  // highlights the result 6.00
    screen.type("10");
    screen.press(key::Enter);
    screen.press(key::Esc);
    calculator();
    EXPECT_EQ(screen.text(25, 61, 10), "     10.00");
    EXPECT_EQ(screen.attrs(25, 61, 10), std::vector<std::uint8_t>(10, role_attr(role::Normal)));
}

bool acted = false;
bool note_action(const GadgetHit&) { return acted = true; }

TEST_F(CalculatorTest, TheCallersButtonsAndNumLockComeBack) {
    const int button = add_button(5, 10, kGadgetActive, "Go", 0, note_action);
    set_num_lock(false);
    screen.press(key::Esc);
    calculator();
    EXPECT_FALSE(num_lock());
    EXPECT_FALSE(calculator_state().running);
    EXPECT_TRUE(gadget_hot_key('G'));
    EXPECT_TRUE(acted);
    remove_gadget(button, false);
}

TEST_F(CalculatorTest, ASecondCalculatorIsRefused) {
    set_calculator(calculator);
    screen.press(key::F2);
    screen.press(key::Esc);
    calculator();
    EXPECT_EQ(screen.report_texts(),
              std::vector<std::string>{"Calculator already active - hit <Esc> to end."});
}

// Opens the calculator from a field; F2 inside it records the screen.
std::vector<std::string> nested_screen;
void calculator_or_snapshot() {
    if (!calculator_state().running) return calculator();
    nested_screen.clear();
    for (int row = 1; row <= kScreenRows; ++row)
        nested_screen.push_back(read_screen_text(row, 1, kScreenCols));
}

bool nested_screen_shows(std::string_view text) {
    for (const std::string& row : nested_screen) {
        if (row.find(text) != std::string::npos) return true;
    }
    return false;
}

// A field being edited when F2 opens the calculator.
struct EditedField {
    bool text_field;
    int width;
    const char* text;
    int cursor;  // from 1
};

std::string edit_with_calculator(const EditedField& field) {
    FieldSpec field_spec;
    field_spec.row = 5;
    field_spec.column = 10;
    field_spec.text_field = field.text_field;
    field_spec.width = field.width;
    field_spec.default_text = field.text;
    field_spec.cursor = field.cursor;
    std::string result;
    int request = 0;
    edit_field(field_spec, result, request);
    return result;
}

TEST_F(CalculatorTest, PasteResultGoesIntoTheFieldBeingEdited) {
    const struct {
        EditedField field;
        const char* result;
    } cases[] = {
        {{false, 10, "12", 3}, "5.00"},   // a narrow field is replaced
        {{true, 20, "ab", 2}, "a5.00b"},  // a wide one takes it at its cursor
    };
    LateInput keys(screen);  // the help window discards keys typed ahead of it
    set_calculator(calculator_or_snapshot);
    for (const auto& c : cases) {
        nested_screen.clear();
        screen.press(key::F2);
        screen.type("2+3");
        screen.press(key::Help);
        keys.press(key::F2);     // a look at the help window
        keys.type("p");          // "Paste result"; the calculator closes
        keys.press(key::Enter);  // the field is accepted
        EXPECT_EQ(edit_with_calculator(c.field), c.result) << c.result;
        EXPECT_TRUE(nested_screen_shows("Paste result"));
        EXPECT_TRUE(nested_screen_shows("quit calculator"));
    }
}

TEST_F(CalculatorTest, AnEmptyAmountFieldTakesTheLastResult) {
    const struct {
        EditedField field;
        const char* result;
    } cases[] = {
        {{false, 10, "", 1}, "21.00"},
        {{false, 10, "4", 2}, "4"},
        {{true, 10, "", 1}, ""},
    };
    set_calculator(calculator);
    for (const auto& c : cases) {
        screen.press(key::F2);
        screen.type("7*3");
        screen.press(key::Enter);
        screen.press(key::Esc);
        screen.press(key::Enter);
        EXPECT_EQ(edit_with_calculator(c.field), c.result) << c.result;
    }
}

}  // namespace
}  // namespace velkor
