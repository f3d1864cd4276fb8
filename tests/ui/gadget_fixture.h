#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "support/screen_harness.h"
#include "ui/colours.h"
#include "ui/gadgets.h"

namespace velkor {

// The headless screen in colour set 1 (every role its own attribute), pauses
// that do not sleep, and a record of the gadget callbacks that ran.
class GadgetTest : public ::testing::Test {
  protected:
    GadgetTest() {
        old_pause_ = set_pause_hook([](int) {});
        apply_colour_set(1);
        hits().clear();
    }
    ~GadgetTest() override { set_pause_hook(old_pause_); }

    static std::vector<GadgetHit>& hits() {
        static std::vector<GadgetHit> recorded;
        return recorded;
    }
    static bool record(const GadgetHit& hit) {
        hits().push_back(hit);
        return true;
    }

    velkor::testing::ScreenHarness screen;

  private:
    PauseHook old_pause_ = nullptr;
};

}  // namespace velkor
