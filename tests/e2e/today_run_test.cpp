#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixture_run.h"
#include "support/register_fixture.h"
#include "values/today.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;

// The real program started on the day after the last day a register can hold.
class PastLastStorableDayRun : public testing::FixtureRun {
  protected:
    PastLastStorableDayRun()
        : FixtureRun("household-1991.reg", testing::day_after_last_storable()) {}
};

TEST_F(PastLastStorableDayRun, StartUpSaysSoAndGoesOnAsIsWithTheRegisterUnchanged) {
    const std::vector<std::uint8_t> before = file_bytes(register_path());
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    launch(pty);
    // The message wraps in its box: its opening words are on one row.
    const std::string opening(kTodayBeyondStorableMessage.substr(0, 20));
    ASSERT_TRUE(shows(pty, {opening, "Continue as is", "change system Date"}));
    pty.send("c");
    quit(pty);
    EXPECT_EQ(file_bytes(register_path()), before);
}

}  // namespace
}  // namespace velkor
