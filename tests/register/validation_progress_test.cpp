#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/front_end.h"
#include "register/filing.h"
#include "register/ledger.h"
#include "register/progress.h"
#include "register/register_validation.h"
#include "support/posting_register.h"
#include "values/calendar.h"
#include "values/month_slots.h"

namespace velkor {
namespace {

using namespace posting_register;

// Notes each stage as text: "started", "3:2/1" (position: transactions /
// comments), "totals 3/1", "finished".
class RecordedProgress : public FrontEndOverride, public RegisterProgress {
  public:
    RegisterProgress* progress() override { return this; }

    void validation_started() override { stages.push_back("started"); }
    void month_counted(int position, int transactions, int comments) override {
        stages.push_back(std::to_string(position) + ":" + std::to_string(transactions) + "/" +
                         std::to_string(comments));
    }
    void validation_totals(int transactions, int comments) override {
        stages.push_back("totals " + std::to_string(transactions) + "/" + std::to_string(comments));
    }
    void validation_finished() override { stages.push_back("finished"); }

    std::vector<std::string> stages;
};

using ValidationProgress = PostingRegisterTest;

// Validation runs without a screen: what it found reaches the progress hook
// month by month, in fiscal order, before the totals and the closing wait.
TEST_F(ValidationProgress, EveryMonthAndTheTotalsReachTheHookWithoutAScreen) {
    XactLine january = make_line(Payment, kChecking, kFood, 100, date_encode(1991, 1, 5));
    XactLine march = make_line(Payment, kChecking, kFood, 200, date_encode(1991, 3, 9));
    XactLine* lines[] = {&january, &march};
    ASSERT_EQ(file_lines(lines), std::vector<bool>(2, false));  // neither refused

    RecordedProgress progress;
    validate_register(false);

    const std::vector<std::string>& stages = progress.stages;
    ASSERT_GE(stages.size(), 3u);
    EXPECT_EQ(stages.front(), "started");
    EXPECT_EQ(stages[stages.size() - 2], "totals 2/0");
    EXPECT_EQ(stages.back(), "finished");
    const std::string jan = std::to_string(slot_to_fiscal(1));
    const std::string mar = std::to_string(slot_to_fiscal(3));
    for (const std::string& stage : {jan + ":1/0", mar + ":1/0"})
        EXPECT_NE(std::find(stages.begin(), stages.end(), stage), stages.end()) << stage;
    // Each of the fifteen month slots is started at zero, in fiscal order.
    std::vector<std::string> starts;
    for (const std::string& stage : stages)
        if (stage.ends_with(":0/0")) starts.push_back(stage.substr(0, stage.find(':')));
    std::vector<std::string> positions;
    for (int position = 0; position < kSlotCount; ++position)
        positions.push_back(std::to_string(position));
    EXPECT_EQ(starts, positions);
    EXPECT_EQ(ledger().expenses[kFood].posted_count, 2);
}

}  // namespace
}  // namespace velkor
