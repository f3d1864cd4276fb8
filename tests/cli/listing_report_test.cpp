// The listing and the reports of the command line against expected texts
// kept beside the tests (tests/cli/expected), each from a register copied
// into a scratch directory with the program's today pinned.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli/cli_test_support.h"
#include "cli/commands.h"
#include "cli/mixed_register.h"
#include "support/fixture_files.h"
#include "support/pinned_days.h"

namespace velkor::testing {

namespace {

struct Golden {
    std::string fixture;  // a fixture, or "" for the mixed register
    std::string arguments;
    std::string expected;  // the file in tests/cli/expected
};
void PrintTo(const Golden& golden, std::ostream* out) { *out << golden.expected; }

std::string file_text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string expected_text(const std::string& name) {
    return file_text(std::string(VELKOR_TEST_DIR) + "/expected/" + name);
}

class GoldenRun : public ScratchTest, public ::testing::WithParamInterface<Golden> {};

// The day is part of each heading: it stays the same whatever day the other
// tests pin.
TEST_P(GoldenRun, OutputIsTheExpectedText) {
    const Golden& golden = GetParam();
    if (golden.fixture.empty())
        build_mixed_register(path("VELKOR.REG"));
    else
        copy_fixture(golden.fixture, path("VELKOR.REG"));
    const std::string before = file_text(path("VELKOR.REG"));
    const std::string day = golden.fixture == "calendar-2026.reg" ? "2026-03-15" : "1991-03-15";
    const CommandRun run = run_command(
        today_setting(day) + " " + quoted(VELKOR_BINARY) + " " + golden.arguments, dir());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected_text(golden.expected));
    // The commands work on a private copy: the register keeps its bytes.
    EXPECT_EQ(file_text(path("VELKOR.REG")), before);
}

constexpr const char* kHousehold = "household-1991.reg";
constexpr const char* kCalendar = "calendar-2026.reg";

INSTANTIATE_TEST_SUITE_P(
    Listings, GoldenRun,
    ::testing::Values(
        Golden{kHousehold, "list --balance --account Checking", "household_checking_balance.txt"},
        Golden{kHousehold, "list --sort category --subtotals item --from 1991-01-01 --to 3/31/91",
               "household_first_quarter_by_category.txt"},
        Golden{kHousehold, "list --account Visa --unconfirmed --width 128",
               "household_visa_unconfirmed_wide.txt"},
        Golden{kCalendar, "list --subtotals month", "calendar_by_month.txt"},
        Golden{"", "list --balance --account Checking", "mixed_checking_balance.txt"},
        Golden{"", "list --payee land --expense Rent,Food --sort payee", "mixed_payee.txt"}),
    [](const auto& info) {
        std::string name = info.param.expected.substr(0, info.param.expected.size() - 4);
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

INSTANTIATE_TEST_SUITE_P(
    Reports, GoldenRun,
    ::testing::Values(
        Golden{kHousehold, "report cash-flow --style quarterly --accounts",
               "household_cash_flow_quarterly.txt"},
        Golden{kHousehold, "report cash-flow --kind budget --half last",
               "household_cash_flow_budget_last_half.txt"},
        Golden{kHousehold, "report cash-flow --kind comparison --period q1",
               "household_cash_flow_comparison.txt"},
        Golden{kCalendar, "report cash-flow --style wide", "calendar_cash_flow_wide.txt"},
        Golden{kHousehold, "report categories --period march", "household_categories_march.txt"},
        Golden{kHousehold, "report categories --kind comparison",
               "household_categories_comparison.txt"}),
    [](const auto& info) { return info.param.expected.substr(0, info.param.expected.size() - 4); });

}  // namespace

}  // namespace velkor::testing
