/*
 * Gives each calculator test a new screen session and collects the text of reports made while it
 * runs.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/calculator_state.h"
#include "context/messages.h"
#include "session/screen_session.h"

namespace velkor {

// A fresh calculator memory and the reports made during a test.
class CalcTest : public ::testing::Test {
  protected:
    // Static, so the handler can reach it without a capture; it outlives a test, hence the
    // clearing in SetUp.
    static inline std::vector<std::string> reports;

    void SetUp() override {
        start_screen_session();
        reports.clear();
        reports_.emplace(
            [](ReportKind, std::string_view text) { reports.push_back(std::string(text)); });
    }
    void TearDown() override {
        reports_.reset();
        start_screen_session();
    }

  private:
    std::optional<ReportsTo> reports_;
};

}  // namespace velkor
