#include "context/front_end.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "context/messages.h"

namespace velkor {
namespace {

// Notes what reaches it, named, and answers No.
class Noting : public FrontEnd {
  public:
    void report(ReportKind, std::string_view text) override { noted.emplace_back(text); }
    Answer ask(const Question&) override { return Answer::No; }
    std::vector<std::string> noted;
};

// Marks each report it passes on.
class Marking : public FrontEndOverride {
  public:
    explicit Marking(std::string mark) : mark_(std::move(mark)) {}
    void report(ReportKind kind, std::string_view text) override {
        next().report(kind, mark_ + std::string(text));
    }

  private:
    std::string mark_;
};

class FrontEndOverrides : public ::testing::Test {
  protected:
    void SetUp() override { beneath_ = set_front_end(&base_); }
    void TearDown() override { set_front_end(beneath_); }
    Noting base_;
    FrontEnd* beneath_ = nullptr;
};

TEST_F(FrontEndOverrides, PassOnWhatTheyDoNotChangeAndPutTheOneBeforeBack) {
    {
        const QuestionsTo yes([](const Question&) { return Answer::Yes; });
        report_error("one");
        EXPECT_EQ(ask(Question{"Go on?"}), Answer::Yes);
    }
    EXPECT_EQ(ask(Question{"Go on?"}), Answer::No);
    EXPECT_EQ(&front_end(), &base_);
    EXPECT_EQ(base_.noted, std::vector<std::string>{"one"});
}

// An override that ends while one made after it lives leaves the chain
// without a gap: the later one passes on to what the ended one stood on.
TEST_F(FrontEndOverrides, OneEndingOutOfOrderIsTakenOutOfTheChain) {
    auto first = std::make_unique<Marking>("a:");
    {
        const Marking second("b:");
        report_message("x");
        first.reset();
        report_message("y");
    }
    EXPECT_EQ(&front_end(), &base_);
    report_message("z");
    EXPECT_EQ(base_.noted, (std::vector<std::string>{"a:b:x", "b:y", "z"}));
}

}  // namespace
}  // namespace velkor
