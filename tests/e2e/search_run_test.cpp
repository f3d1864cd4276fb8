#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/fixture_run.h"
#include "support/terminal_model.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;

// The real program over a copy of the 2026 fixture register: Alt-V, the year
// as the search period, the listing to VELKOR.OUT.
class SearchRun : public testing::FixtureRun {
  protected:
    SearchRun() : FixtureRun("calendar-2026.reg", testing::day_in_2026_registers()) {}
};

TEST_F(SearchRun, AltVListsTheYearIntoTheOutputFile) {
    validate();
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    start(pty);
    pty.send("\x1bv");  // Alt-V
    ASSERT_TRUE(shows(pty, {" Transaction Search Criteria "}));
    pty.send("\t\t\t\t\t1/1/2026\r");
    ASSERT_TRUE(shows(pty, {"First date: Jan 1, 2026"}));
    pty.send("12/31/2026\r");
    ASSERT_TRUE(shows(pty, {"Last date: Dec 31, 2026"}));
    pty.send("f\r");
    ASSERT_TRUE(shows(pty, {"Output: File", "Subtotals: No"}));
    pty.send("\x1bg");  // Alt-G: Go
    ASSERT_TRUE(shows(pty, {"Number of transactions: 3", "Cancel Print"}));
    pty.send("\r");
    ASSERT_TRUE(shows(pty, {" Transaction Search Criteria "}));  // back to the form
    pty.send("\x1b");
    // The form gone, the Esc was taken alone: the menu bar takes keys again.
    ASSERT_TRUE(pty.wait_until(
        [](const std::string& out) {
            testing::TerminalModel model;
            model.feed(out);
            return model.find_row(" Transaction Search Criteria ") == 0;
        },
        5000));
    quit(pty);
    EXPECT_TRUE(checked_sound());

    std::ifstream file(dir_ + "/VELKOR.OUT", std::ios::binary);
    const std::string out{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(out.find("Search Period: Jan 1, 2026 -  Dec 31, 2026\r\n"), std::string::npos);
    EXPECT_NE(out.find("Corner Market"), std::string::npos);
    EXPECT_NE(out.find("Landlord"), std::string::npos);
    EXPECT_NE(out.find("Total Of Expense Categories:   $1125.00"), std::string::npos);
}

}  // namespace
}  // namespace velkor
