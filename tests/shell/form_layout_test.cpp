/*
 * Opens forms from the menu bar and checks that no field overlaps a button. A test types the keys
 * of its FormCase, then F2, which runs FormsSeen::look() while the form is still open. The Esc
 * keys after it lead back out and end main_menu(), and the notes are examined once it has
 * returned.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "context/preferences.h"
#include "register/ledger.h"
#include "shell/main_menu.h"
#include "shell/menu_commands.h"
#include "shell/menu_table.h"
#include "support/form_overlaps.h"
#include "support/menu_test_support.h"
#include "support/register_fixture.h"
#include "support/screen_harness.h"
#include "ui/calculator_hook.h"
#include "ui/keys.h"

namespace velkor {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::LateInput;
using testing::RecordedExit;
using testing::ScreenHarness;

// F2 (the calculator key) in a form notes which forms are open and where a
// field runs into a button.
struct FormsSeen {
    // The calculator hook is a plain function, so the notes are static and outlive a test. They
    // are emptied here to keep one case's forms out of the next.
    FormsSeen() : previous(set_calculator(look)) {
        titles().clear();
        overlaps().clear();
    }
    // Puts the former hook back, so that F2 doesn't go on calling look() after the test.
    ~FormsSeen() { set_calculator(previous); }

    static void look() {
        for (const std::string& title : testing::open_form_titles())
            titles().push_back(title);
        for (const std::string& overlap : testing::form_button_overlaps())
            overlaps().push_back(overlap);
    }
    static std::vector<std::string>& titles() {
        static std::vector<std::string> seen;
        return seen;
    }
    static std::vector<std::string>& overlaps() {
        static std::vector<std::string> seen;
        return seen;
    }
    CalculatorRunner previous;
};

struct FormCase {
    const char* title;
    std::vector<const char*> keys;  // from the menu bar to the form; "\x1b" is Esc
};

class FormLayoutTest : public RegisterTest, public ::testing::WithParamInterface<FormCase> {
  protected:
    void SetUp() override {
        RegisterTest::SetUp();
        RegisterBuilder builder(path());
        builder.add_account("Checking");
        builder.add_expense("Groceries");
        builder.finish();
        // The menu state is shared, and the key sequences count on starting from its initial
        // value.
        menu_state() = MenuState{};
        // Spares the exit question, for which no key is queued.
        preferences().verify_exit = false;
    }

    // The order matters: keys is built on screen, so screen must be constructed first.
    ScreenHarness screen;
    LateInput keys{screen};
    FormsSeen seen;
    RecordedExit exit;
};

// Every form whose buttons stand along its bottom row.
const FormCase kForms[] = {
    {" Check-Printing Format for Checking ", {"5c", "Checking\r", "\r"}},
    {" Register File Limits ", {"5l", "\r", "y"}},
    {" Create Register File ", {"5r", "y", " "}},
    {" Print Special Occasions List ", {"6o"}},
    {" User Preferences ", {"5u"}},
    {" Setup Account Confirmation ", {"2c"}},
};

TEST_P(FormLayoutTest, NoFieldRunsIntoAButton) {
    for (const char* text : GetParam().keys)
        keys.type(text);
    keys.press(key::F2);
    keys.press(key::Esc);  // leaves the form
    // These two close the menu and quit; without them main_menu() would go on waiting for keys.
    keys.press(key::Esc);
    keys.press(key::Esc);
    main_menu();
    // Shows that the keys did reach the form, since an empty list of overlaps would also result if
    // it had never opened. Other forms may be open beneath it, hence Contains.
    EXPECT_THAT(FormsSeen::titles(), Contains(GetParam().title));
    EXPECT_THAT(FormsSeen::overlaps(), ElementsAre());
}

INSTANTIATE_TEST_SUITE_P(ButtonsAlongTheBottom, FormLayoutTest, ::testing::ValuesIn(kForms));

}  // namespace
}  // namespace velkor
