#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calculator_state.h"
#include "context/messages.h"

namespace velkor {

// A fresh calculator memory and the reports made during a test.
class CalcTest : public ::testing::Test {
  protected:
    static inline std::vector<std::string> reports;

    void SetUp() override {
        calculator_state() = CalculatorState{};
        reports.clear();
        old_sink_ = set_report_sink(
            [](ReportKind, std::string_view text) { reports.push_back(std::string(text)); });
    }
    void TearDown() override {
        set_report_sink(old_sink_);
        calculator_state() = CalculatorState{};
    }

  private:
    ReportSink old_sink_ = nullptr;
};

}  // namespace velkor
