#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/pseudo_terminal.h"
#include "support/screen_shows.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;
using testing::screen_shows;

// The real program over a copy of the shared 2026 register: Alt-V, the year
// as the search period, the listing to VELKOR.OUT.
TEST(SearchRun, AltVListsTheYearIntoTheOutputFile) {
    char pattern[] = "/tmp/velkor-e2e-search-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::filesystem::path fixture =
        std::filesystem::path(VELKOR_SHARED_DIR) / "fixtures" / "calendar-2026.reg";
    std::filesystem::copy_file(fixture, dir + "/VELKOR.REG");
    std::filesystem::permissions(dir + "/VELKOR.REG", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);

    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(
        pty.spawn({VELKOR_BINARY}, {"TERM=xterm-256color", "LC_ALL=C.UTF-8", "HOME=" + dir}, dir));
    ASSERT_TRUE(screen_shows(pty, "Analysis"));
    pty.send(
        "\x1b"
        "v");  // Alt-V
    ASSERT_TRUE(screen_shows(pty, " Transaction Search Criteria "));
    pty.send("\t\t\t\t\t");
    pty.send("1/1/2026\r");
    ASSERT_TRUE(screen_shows(pty, "First date: Jan 1, 2026"));
    pty.send("12/31/2026\r");
    ASSERT_TRUE(screen_shows(pty, "Last date: Dec 31, 2026"));
    pty.send("f\r");
    ASSERT_TRUE(screen_shows(pty, "Subtotals: No"));
    pty.send(
        "\x1b"
        "g");  // Alt-G: Go
    ASSERT_TRUE(screen_shows(pty, "Number of transactions: 3"));
    ASSERT_TRUE(screen_shows(pty, "Cancel Print"));
    pty.send("\r");
    ASSERT_TRUE(screen_shows(pty, " Transaction Search Criteria "));  // back to the form
    pty.send("\x1b");
    ASSERT_TRUE(screen_shows(pty, "Analysis"));
    pty.send("1");
    ASSERT_TRUE(screen_shows(pty, "Save register file"));
    pty.send("q");
    ASSERT_EQ(pty.wait_exit(10000), 0);

    std::ifstream file(dir + "/VELKOR.OUT", std::ios::binary);
    const std::string out{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(out.find("Search Period: Jan 1, 2026 -  Dec 31, 2026\r\n"), std::string::npos);
    EXPECT_NE(out.find("Corner Market"), std::string::npos);
    EXPECT_NE(out.find("Landlord"), std::string::npos);
    EXPECT_NE(out.find("Total Of Expense Categories:   $1125.00"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace velkor
