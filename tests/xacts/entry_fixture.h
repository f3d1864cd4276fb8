#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "register/ledger.h"
#include "register/record_io.h"
#include "session/screen_session.h"
#include "support/files_fixture.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "support/screen_harness.h"
#include "transactions/entry_batch.h"
#include "ui/keys.h"
#include "values/calendar.h"
#include "values/text.h"
#include "values/today.h"
#include "xacts/entry/entry_lines.h"
#include "xacts/entry/entry_machine.h"
#include "xacts/entry/entry_memory.h"

namespace velkor {

// The lines of a batch in a plain list, for driving the step machine
// without the register editor. Cells are not drawn; the status is kept.
class ListedLines : public EntryLines {
  public:
    std::vector<XactLine> lines;
    std::string status;

    XactLine& line(int n) override {
        enter_line(n);
        return lines[static_cast<size_t>(n - 1)];
    }
    void enter_line(int n) override {
        while (static_cast<int>(lines.size()) < n)
            lines.push_back(empty_line());
    }
    void drop_line(int n) override {
        if (n == static_cast<int>(lines.size())) lines.pop_back();
    }
    void draw_cell(int, LineColumn) override {}
    void show_status(std::string_view text) override {
        if (!text.empty()) status = std::string(text);
    }
    int count() const { return static_cast<int>(lines.size()); }
};

// A small register: accounts Checking (checks numbered from 1005), Savings
// (no numbering, statement of 1 March 1991; Checking's of 1 January) and CASH; incomes Salary;
// expenses Groceries and Rent. Today is 15 March 1991.
class EntryTest : public FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        // Today first: a new register's blank accounts take it as their statement date.
        set_program_today(date_encode(1991, 3, 15));
        RegisterBuilder builder("VELKOR.REG", RegisterLimits{200, 5, 4, 6});
        checking = builder.add_account("Checking");
        savings = builder.add_account("Savings");
        salary = builder.add_income("Salary");
        groceries = builder.add_expense("Groceries");
        rent = builder.add_expense("Rent");
        builder.finish();
        ledger().accounts[checking].last_check_number = 1005;
        ledger().accounts[checking].confirmed_date = date_encode(1991, 1, 1);
        ledger().accounts[savings].confirmed_date = date_encode(1991, 3, 1);
        // What the screens remember for the run starts fresh: the answers
        // carried between entries and the paste lists' highlights.
        start_screen_session();
        reports().clear();
    }

    // Runs the machine on a fresh batch (or the one given) with the keys.
    EntryEnd enter(const KeyScript& keys) { return enter(keys, batch); }
    EntryEnd enter(const KeyScript& keys, EntryBatch& on) {
        waits.reset();
        waits = std::make_unique<ScreenAtWaits>(screen, keys.strokes);
        return run_entry(on, list);
    }

    const XactLine& line(int n) const { return list.lines.at(static_cast<size_t>(n - 1)); }
    static std::string payee(const XactLine& l) { return trim_right(l.payee); }
    std::string category(const XactLine& l) const { return trim_right(shown_category_name(l)); }
    bool reported(const std::string& text) const {
        const std::vector<std::string> texts = report_texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    std::string comment_of(const XactLine& l) const {
        std::string text;
        if (l.comment != 0) read_comment(l.comment, text);
        return trim_right(text);
    }

    int checking = 0;
    int savings = 0;
    int salary = 0;
    int groceries = 0;
    int rent = 0;
    testing::ScreenHarness screen{false};
    std::unique_ptr<ScreenAtWaits> waits;
    EntryBatch batch;
    ListedLines list;
};

}  // namespace velkor
