#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "context/messages.h"
#include "context/preferences.h"
#include "context/register_calendar.h"
#include "context/remembered_date.h"
#include "platform/clock.h"
#include "values/calendar.h"
#include "values/today.h"

namespace velkor {

// A fixed today, a chosen register year and fiscal offset, the date format,
// and the reports made during a test, all restored afterwards.
class ValueTest : public ::testing::Test {
  protected:
    struct Report {
        ReportKind kind;
        std::string text;
    };

    static inline CivilDate today{1989, 3, 15};
    static inline RegisterCalendar calendar{1989, 0};
    static inline std::vector<Report> reports;

    void SetUp() override {
        today = CivilDate{1989, 3, 15};
        calendar = RegisterCalendar{1989, 0};
        reports.clear();
        old_today_ = set_today_source([] { return today; });
        old_calendar_ = set_register_calendar_source([] { return calendar; });
        reports_.emplace([](ReportKind kind, std::string_view text) {
            reports.push_back(Report{kind, std::string(text)});
        });
        set_program_today(date_encode(today.year, today.month, today.day));
        remembered_date() = RememberedDate{};
        old_month_first_ = preferences().month_first_dates;
        preferences().month_first_dates = true;
    }

    void TearDown() override {
        set_program_today(date_encode(today.year, today.month, today.day));
        preferences().month_first_dates = old_month_first_;
        reports_.reset();
        set_register_calendar_source(old_calendar_);
        set_today_source(old_today_);
    }

    // The one report made so far, or "" when there were none or several.
    static std::string only_report(ReportKind kind) {
        if (reports.size() != 1 || reports[0].kind != kind) return "";
        return reports[0].text;
    }

  private:
    TodaySource old_today_ = nullptr;
    RegisterCalendarSource old_calendar_ = nullptr;
    std::optional<ReportsTo> reports_;
    bool old_month_first_ = true;
};

}  // namespace velkor
