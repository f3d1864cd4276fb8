/*
 * Checks that a termination request stays noted but is not due while nested holds exist, and falls
 * due again once the outermost hold ends.
 */
#include "platform/termination.h"

#include <gtest/gtest.h>

#include <csignal>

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

}  // namespace
}  // namespace velkor
