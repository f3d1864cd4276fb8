// A fatal failure anywhere in a run of the real program, inside a helper as
// much as in the test's own body, ends the test at once: every later step
// would only wait out its time for a screen that cannot come.

#include <gtest/gtest.h>

namespace {

class FatalFailureEndsTheTest : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.fatally_failed()) throw ::testing::AssertionException(result);
    }
};

// Put in place once the test program has been set up, behind the listener
// that prints the failure.
class FailFast : public ::testing::Environment {
    void SetUp() override {
        ::testing::UnitTest::GetInstance()->listeners().Append(new FatalFailureEndsTheTest);
    }
};

[[maybe_unused]] ::testing::Environment* const fail_fast =
    ::testing::AddGlobalTestEnvironment(new FailFast);

}  // namespace
