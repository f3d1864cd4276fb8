#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_test_support.h"
#include "cli/commands.h"
#include "cli/mixed_register.h"
#include "support/fixture_files.h"

namespace velkor::testing {

namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class SummaryRun : public ScratchTest {};

// The expense split counts as one debit of 300.00, so the four debits make 1285.50, and 3500.00 -
// 1285.50 = 2214.50.
TEST_F(SummaryRun, PrintsThePrintedAccountSummary) {
    build_mixed_register(path("VELKOR.REG"));
    // The builder leaves the figures unposted, so they are rebuilt before the summary is asked
    // for.
    validate_in_place(dir());
    const CommandRun run = run_velkor("summary .", dir());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    // Four headings, then each account double spaced; CASH is not listed.
    ASSERT_EQ(lines.size(), 8u) << run.out;
    // The cut after 66 characters, 60 blanks and the label, leaves the date itself out of the
    // comparison.
    EXPECT_EQ(lines[0].substr(0, 66), std::string(60, ' ') + "Date: ");
    EXPECT_EQ(lines[1], std::string(31, ' ') + "ACCOUNT SUMMARY");
    EXPECT_EQ(lines[4], "");
    // Checking: 3500.00 confirmed in July 1990; 10.00, 950.00, 300.00 and
    // 25.50 unconfirmed debits from June 1990 to June 1991; 2214.50 current.
    EXPECT_EQ(lines[5],
              " $3500.00 Jul 90 Checking       $0.00 ( 0) $1285.50 ( 4) Jun 90 Jun 91  $2214.50");
    EXPECT_EQ(lines[6], "");
    // The account name starts at column 17, behind the confirmed balance and its month.
    EXPECT_EQ(lines[7].substr(17, 8), "Savings ");
    EXPECT_EQ(run.out.find("CASH"), std::string::npos);
}

// A register written outside the program holds stored figures that
// validation rebuilds: the summary shows the rebuilt ones, as export does.
TEST_F(SummaryRun, ShowsTheFiguresOfTheValidatedCopy) {
    copy_fixture("household-1991.reg", path("VELKOR.REG"));
    const CommandRun run = run_velkor("summary .", dir());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(" Checking "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("$17958.00\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("-$1182.90\n"), std::string::npos) << run.out;
}

TEST(CommandLine, ManualPageIsLintClean) {
    if (!installed("mandoc")) GTEST_SKIP() << "mandoc is not installed";
    const CommandRun lint =
        run_command("mandoc -Tlint " + quoted(std::string(VELKOR_SOURCE_DIR) + "/velkor.1"), ".");
    // The page's date lies in the future only for a machine whose clock is
    // set back: that warning is about the clock, not the page.
    std::string findings;
    for (const std::string& line : lines_of(lint.out + lint.err))
        if (line.find("WARNING: date in the future") == std::string::npos) findings += line + "\n";
    EXPECT_EQ(findings, "");
    EXPECT_EQ(lint.status, lint.out + lint.err == "" ? 0 : 2) << lint.out << lint.err;
}

TEST(CommandLine, HelpNamesTheCommandsAndVersionIsShown) {
    const CommandRun help = run_velkor("--help", ".");
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"check", "export", "list", "report", "summary", "--version"})
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    const CommandRun version = run_velkor("--version", ".");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "VELKOR 4.01\n");
}

}  // namespace

}  // namespace velkor::testing
