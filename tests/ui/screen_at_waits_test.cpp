#include "support/screen_at_waits.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

#include "support/screen_harness.h"

namespace velkor {
namespace {

// The scripted answers are shared by every script: one that replaces another
// still reports what the other left unused, and a script of characters is
// strict whatever the script before it was.
TEST(ScreenAtWaitsTest, AnswersLeftUnusedAreReportedWhenTheScriptIsReplaced) {
    testing::ScreenHarness screen{false};
    auto script = std::make_unique<ScreenAtWaits>(screen, std::string("xy"));
    EXPECT_NONFATAL_FAILURE(script = std::make_unique<ScreenAtWaits>(screen, std::string()),
                            "answers left unused");

    script = std::make_unique<ScreenAtWaits>(screen, std::vector<Keystroke>{}, false);
    script.reset();
    script = std::make_unique<ScreenAtWaits>(screen, std::string("z"));
    EXPECT_NONFATAL_FAILURE(script.reset(), "answers left unused");
}

}  // namespace
}  // namespace velkor
