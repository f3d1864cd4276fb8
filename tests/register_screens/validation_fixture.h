#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "register/filing.h"
#include "register/header_io.h"
#include "register/month_index_io.h"
#include "register/record_io.h"
#include "register/register_validation.h"
#include "support/posting_register.h"
#include "support/screen_at_waits.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {

// The posting register, validated on a headless screen, with today 15 June 1991.
class ValidationTest : public PostingRegisterTest {
  protected:
    void SetUp() override {
        PostingRegisterTest::SetUp();
        old_today_ = set_today_source([] { return CivilDate{1991, 6, 15}; });
    }

    void TearDown() override {
        set_today_source(old_today_);
        PostingRegisterTest::TearDown();
    }

    static XactLine line(int kind, int account, int category, Money amount, DayDate date,
                         const std::string& payee = "Payee") {
        XactLine l = make_line(kind, account, category, amount, date);
        l.payee = fit(payee, 20);
        return l;
    }

    // Files a transaction (not posted) and answers its record number; a
    // comment, when given, takes the record before it.
    static int add(XactLine l, const std::string& comment = {}) {
        if (!comment.empty()) {
            l.comment = static_cast<std::int16_t>(add_record());
            EXPECT_TRUE(write_comment(l.comment, comment));
        }
        XactLine* lines[] = {&l};
        file_lines(lines);
        return l.number;
    }

    // Validates, striking the Ok button under the table; answers the rows of
    // the screen as they stood then.
    std::vector<std::string> validate(bool reset_payees = false) {
        ScreenAtWaits waits(screen_, " ");
        validate_register(reset_payees);
        std::vector<std::string> rows;
        for (int row = 1; waits.waits() == 1 && row <= 25; ++row)
            rows.push_back(waits.row(0, row));
        return rows;
    }

    // The transactions and comments shown on a row of the table, as "3/1".
    static std::string counts(const std::vector<std::string>& rows, int row) {
        const std::string& text = rows.at(row - 1);
        return trim(text.substr(34, 5)) + "/" + trim(text.substr(49, 5));
    }

    static std::vector<std::int16_t> filed(int slot) {
        MonthIndex index;
        read_month_index(slot, index);
        return {index.records.begin(), index.records.begin() + index.count};
    }

    static DayDate day(int month, int d) { return date_encode(1991, month, d); }

    testing::ScreenHarness screen_{false};  // reports go to the test's own sink

  private:
    TodaySource old_today_ = nullptr;
};

}  // namespace velkor
