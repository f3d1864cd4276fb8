#pragma once

#include "session/screen_session.h"
#include "support/payee_register.h"
#include "support/screen_harness.h"
#include "xacts/paste/paste_state.h"

namespace velkor {

// The payee register on a headless screen.
class PasteTest : public PayeeRegisterTest {
  protected:
    void SetUp() override {
        PayeeRegisterTest::SetUp();
        start_screen_session();  // the lists' highlights start where a new run has them
    }

    testing::ScreenHarness screen_{false};  // reports go to the test's own sink
};

}  // namespace velkor
