/*
 * Runs the menu loop from start to quit with keys queued beforehand, then examines what it left
 * behind. F2 in the queue takes numbered screen copies, counted from 0, and two closing Esc keys
 * let main_menu() return. Reports, the recorded exit status, the ledger's file and the remembered
 * sort answer show what the commands did.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "context/preferences.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/register_io.h"
#include "register_screens/shutdown.h"
#include "reports/category_sort.h"
#include "session/screen_session.h"
#include "shell/menu_commands.h"
#include "shell/menu_table.h"
#include "support/menu_test_support.h"
#include "support/register_fixture.h"
#include "support/screen_harness.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor {
namespace {

using testing::LateInput;
using testing::RecordedExit;
using testing::ScreenHarness;
using testing::SnapshotOnF2;

// The menu loop over a loaded register; the process end is recorded instead.
class MainMenuTest : public RegisterTest {
  protected:
    void SetUp() override {
        RegisterTest::SetUp();
        RegisterBuilder builder(path());
        builder.add_expense("Groceries");
        builder.finish();
        // Menu state outlives a test, so it is reset to give the key sequences a known starting
        // item.
        menu_state() = MenuState{};
        start_screen_session();
        // With the exit question on, the two closing Esc keys would not be enough to quit.
        preferences().verify_exit = false;
    }

    std::vector<std::string> report_texts() {
        std::vector<std::string> texts;
        // A report is a pair; its kind is dropped and the text kept.
        for (const auto& report : reports())
            texts.push_back(report.second);
        return texts;
    }

    ScreenHarness screen;
    LateInput keys{screen};
    SnapshotOnF2 snapshot;
    RecordedExit exit;
};

TEST_F(MainMenuTest, EscTwiceQuitsWithStatusZero) {
    keys.press(key::Esc);
    keys.press(key::Esc);
    main_menu();
    EXPECT_EQ(RecordedExit::status(), 0);
    // Quitting also takes the display away, which shows that the screen session was closed.
    EXPECT_EQ(display_backend(), nullptr);
}

TEST_F(MainMenuTest, TheBarComesBackAfterACommandOnTheSameItem) {
    keys.type("2c");       // "Confirm With Statement"
    keys.press(key::Esc);  // quits its set-up form
    // Pressed once the form is gone, so the copy shows the menu as it came back.
    keys.press(key::F2);
    keys.press(key::Esc);
    keys.press(key::Esc);
    main_menu();
    EXPECT_TRUE(report_texts().empty());
    EXPECT_NE(SnapshotOnF2::find_row(0, "Confirm With Statement"), 0);
    EXPECT_EQ(SnapshotOnF2::row(0, 3).substr(68, 9), "  Lists  ");
}

TEST_F(MainMenuTest, SortQuestionRemembersTheLastAnswer) {
    keys.type("3s");
    keys.press(key::F2);
    keys.type("o");  // "Original order"
    keys.type("3s");
    keys.press(key::F2);
    // Leaves the second question unanswered. The remembered answer must stay at 4, and the two Esc
    // keys after it quit.
    keys.press(key::Esc);  // does nothing
    keys.press(key::Esc);
    keys.press(key::Esc);
    main_menu();
    // The copies numbered 0 and 1 are read below, so both must exist.
    ASSERT_EQ(SnapshotOnF2::count(), 2);
    int first = SnapshotOnF2::find_row(0, "Sort categories how?");
    ASSERT_NE(first, 0);
    EXPECT_NE(SnapshotOnF2::row(0, first + 2).find("=>Descending order"), std::string::npos);
    int second = SnapshotOnF2::find_row(1, "Sort categories how?");
    // The marker has moved from two rows below the question to four, in step with the answer 4
    // checked next.
    EXPECT_NE(SnapshotOnF2::row(1, second + 4).find("=>Original order"), std::string::npos);
    EXPECT_EQ(sort_state().last_answer, 4);
    EXPECT_TRUE(report_texts().empty());
}

TEST_F(MainMenuTest, ValidationAsksForCautionFirstThenRebuildsAndSaves) {
    const int groceries = expense_at(1);
    ledger().expenses[groceries].posted_count = 7;  // a count no transaction supports
    ledger().expenses[groceries].changed = true;
    // The place in the file of the record's two-byte posted count, read back at the end.
    const std::size_t posted_at = expense_offset(groceries) + 104;
    register_file_state().previous_location = path("");
    keys.type("1v");
    keys.press(key::Esc);  // "Cancel Request"
    // No "1" is needed this time, because the menu comes back on the same item after the cancelled
    // request.
    keys.type("v");
    keys.press(key::Enter);  // "Proceed"
    keys.type(" ");          // the Ok button under the table
    keys.press(key::Esc);
    keys.press(key::Esc);
    main_menu();
    EXPECT_TRUE(report_texts().empty());
    const std::vector<std::uint8_t> bytes = file_bytes(path());
    // The count is stored low byte first, and the shift binds before the "or". Bytes 07 00 would
    // give 7, the unsupported count set above; the rebuilt count is 0.
    EXPECT_EQ(bytes.at(posted_at) | bytes.at(posted_at + 1) << 8, 0);
}

TEST_F(MainMenuTest, ChangeSystemDateAsksInACentredWindow) {
    keys.type("1d");
    keys.press(key::F2);
    keys.press(key::Esc);  // leaves the date as it is
    keys.press(key::Esc);
    keys.press(key::Esc);
    main_menu();
    const int row = SnapshotOnF2::find_row(0, " New System Date: ");
    ASSERT_NE(row, 0);
    // 22 columns inside the frame: the 18-character prompt and the 20-character field, plus 2.
    EXPECT_EQ(SnapshotOnF2::row(0, row).substr(28, 24),
              "\xD5\xCD\xCD New System Date: \xCD\xCD\xB8");
}

TEST_F(MainMenuTest, AltVNeedsARegister) {
    // Done before the loop starts, so that Alt-V meets a program without a register. It must
    // answer with this one report and leave the loop running for the Esc keys.
    close_test_register();
    keys.alt('v');
    keys.press(key::Esc);
    keys.press(key::Esc);
    main_menu();
    EXPECT_EQ(report_texts(),
              std::vector<std::string>{
                  "This function not available until VELKOR register file has been read."});
}

TEST_F(MainMenuTest, AltAShowsTheAccountSummary) {
    keys.alt('a');
    // Taken while the summary is still up, since the Esc after it removes the heading looked for
    // below.
    keys.press(key::F2);
    keys.press(key::Esc);  // leaves the summary
    keys.press(key::Esc);
    keys.press(key::Esc);
    main_menu();
    EXPECT_NE(SnapshotOnF2::find_row(0, " Account Summary - "), 0);
    EXPECT_TRUE(report_texts().empty());
}

}  // namespace
}  // namespace velkor
