#pragma once

#include "support/payee_register.h"
#include "support/screen_harness.h"
#include "xacts/paste/paste_state.h"

namespace velkor {

// The payee register on a headless screen.
class PasteTest : public PayeeRegisterTest {
  protected:
    void SetUp() override {
        PayeeRegisterTest::SetUp();
        paste_state() = PasteState{};  // the lists' highlights start where a new run has them
    }

    testing::ScreenHarness screen_{false};  // reports go to the test's own sink
};

}  // namespace velkor
