#include <gtest/gtest.h>

#include <memory>

#include "context/run_context.h"
#include "register/open_register.h"

namespace {

// Each test runs in a context of its own and works on a register object of
// its own, both made before its fixture and ended after it, so nothing one
// test leaves in the preferences, today, the remembered date or the register
// reaches the next.
class RegisterPerTest : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override {
        context_ = std::make_unique<velkor::RunContext>();
        register_ = std::make_unique<velkor::OpenRegister>();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        register_.reset();
        context_.reset();
    }

  private:
    std::unique_ptr<velkor::RunContext> context_;
    std::unique_ptr<velkor::OpenRegister> register_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RegisterPerTest);
    return RUN_ALL_TESTS();
}
