// The conventions every command keeps: errors on standard error after
// "velkor:", usage without a terminal, -h per command, -o and --output=, and
// a register named by its directory or by the file itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli/cli_test_support.h"
#include "cli/commands.h"
#include "cli/mixed_register.h"

namespace velkor::testing {

namespace {

class Conventions : public ScratchTest {
  protected:
    void SetUp() override {
        ScratchTest::SetUp();
        build_mixed_register(path("VELKOR.REG"));
    }
    std::string file(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// Standard output is no terminal here, as in any script: a word
// that is not a command, or none, never starts the screens.
TEST_F(Conventions, RefusalsGoToStandardErrorWithStatusTwo) {
    struct Case {
        std::string arguments;
        std::string error;  // the first line of standard error
    };
    const Case cases[] = {
        {"", "Usage: velkor [G]"},
        {"G", "velkor: unknown command G"},
        {"list --width 100 .", "velkor: --width takes 80 or 128"},
        {"list --sort nonsense .", "velkor: unknown sort key nonsense"},
        {"list --subtotals month --sort payee .",
         "velkor: --subtotals by period needs the date sort"},
        {"list --account Nothing .", "velkor: Account \"Nothing\" is not defined."},
        {"list --from 1991-02-30 .", "velkor: 1991-02-30 is not a date"},
        {"list --balance --account All .", "velkor: a running balance needs one account"},
        {"list --bogus .", "velkor: unknown option --bogus"},
        {"list --all=yes .", "velkor: --all takes no value"},
        {"report .", "velkor: unknown report . (cash-flow or categories)"},
        {"report cash-flow --kind difference --style tall .",
         "velkor: --style takes monthly, quarterly or wide"},
        {"report categories --kind difference .", "velkor: --kind takes actual, budget, or"},
        {"summary . another", "velkor: only one directory or register file may be named"},
        {"export --format xml .", "velkor: unknown format xml (journal, csv or postings)"},
        {"check missing", "velkor: cannot open missing/VELKOR.REG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandRun run = run_velkor(c.arguments, dir());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.substr(0, c.error.size()), c.error) << run.err;
    }
}

TEST_F(Conventions, EachCommandHasItsOwnHelp) {
    for (const std::string command : {"check", "export", "list", "report", "summary"}) {
        for (const std::string option : {"-h", "--help"}) {
            const CommandRun run = run_velkor(command + " " + option, dir());
            EXPECT_EQ(run.status, 0) << command;
            EXPECT_EQ(run.out.substr(0, 14 + command.size()), "Usage: velkor " + command)
                << command;
        }
    }
}

TEST_F(Conventions, OutputGoesToTheNamedFileOrStandardOutput) {
    const std::string listing = run_velkor("list .", dir()).out;
    ASSERT_NE(listing.find("Landlord"), std::string::npos) << listing;
    for (const std::string option : {"-o out.txt", "--output out.txt", "--output=out.txt"}) {
        SCOPED_TRACE(option);
        const CommandRun run = run_velkor("list " + option + " .", dir());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(file("out.txt"), listing);
    }
    EXPECT_EQ(run_velkor("list -o - .", dir()).out, listing);
    // The register file named in place of its directory.
    EXPECT_EQ(run_velkor("list VELKOR.REG", dir()).out, listing);
    const CommandRun over = run_velkor("summary -o VELKOR.REG .", dir());
    EXPECT_EQ(over.status, 2);
    EXPECT_EQ(over.err.substr(0, 8), "velkor: ");
}

// The search stops at its limit unless --all lifts it; nothing found is
// status 1.
TEST_F(Conventions, NothingFoundIsStatusOneWithTheSearchsMessage) {
    const CommandRun run = run_velkor("list --payee nobody-pays-this .", dir());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velkor: There are no transactions which meet the search criteria.\n");
}

}  // namespace

}  // namespace velkor::testing
