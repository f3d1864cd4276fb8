#include "context/messages.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Without the screens a question takes the answer its box would have as the
// default: Proceed for a caution, Yes only where Yes is the default.
TEST(PlainQuestions, TakeTheDefaultAnswer) {
    FrontEnd* const old = set_front_end(nullptr);
    struct Case {
        bool yes_default, offers_cancel, caution;
        Answer answer;
    };
    const Case cases[] = {
        {false, false, false, Answer::No}, {true, false, false, Answer::Yes},
        {true, true, false, Answer::Yes},  {false, true, false, Answer::No},
        {false, false, true, Answer::Yes},
    };
    for (const Case& c : cases) {
        Question question{"Go on?"};
        question.yes_default = c.yes_default;
        question.offers_cancel = c.offers_cancel;
        question.caution = c.caution;
        EXPECT_EQ(ask(question), c.answer) << c.yes_default << c.offers_cancel << c.caution;
    }
    set_front_end(old);
}

}  // namespace
}  // namespace velkor
