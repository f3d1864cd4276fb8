#include "platform/termination.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace velkor {
namespace {

TEST(Termination, AHoldKeepsTheSignalBackUntilTheLastHoldEnds) {
    request_termination(SIGTERM);
    EXPECT_EQ(termination_due(), SIGTERM);
    {
        TerminationHold outer;
        {
            TerminationHold inner;
            EXPECT_TRUE(termination_held());
            EXPECT_EQ(termination_due(), 0);
        }
        EXPECT_EQ(termination_due(), 0);
        EXPECT_EQ(termination_signal(), SIGTERM);  // noted all the same
    }
    EXPECT_FALSE(termination_held());
    EXPECT_EQ(termination_due(), SIGTERM);
    // The request outlives the test, so it is set back to zero.
    request_termination(0);
}

// The ways out open when the program is ended are taken innermost first,
// each once; one closed before is not taken.
TEST(Termination, WaysOutAreTakenInnermostFirstAndOnce) {
    std::string taken;
    TerminationWayOut outer([&taken] { taken += "outer "; });
    {
        TerminationWayOut closed([&taken] { taken += "closed "; });
    }
    TerminationWayOut inner([&taken] { taken += "inner "; });
    take_termination_ways_out();
    take_termination_ways_out();
    EXPECT_EQ(taken, "inner outer ");
}

}  // namespace
}  // namespace velkor
