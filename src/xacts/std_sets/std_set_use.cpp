#include "xacts/std_sets/std_set_use.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "context/messages.h"
#include "output/check_offer.h"
#include "platform/termination.h"
#include "register/atomic_change.h"
#include "register/check_numbers.h"
#include "register/header_io.h"
#include "register/ledger.h"
#include "register/line_validation.h"
#include "register/posting.h"
#include "register/record_io.h"
#include "register/register_save.h"
#include "register/unconfirmed_dates.h"
#include "transactions/entry_rules.h"
#include "transactions/std_set_records.h"
#include "transactions/std_set_rules.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/message_box.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/date_parse.h"
#include "values/date_text.h"
#include "values/text.h"
#include "values/today.h"
#include "xacts/editor/register_editor.h"
#include "xacts/entry/enter_window.h"

namespace velkor {

namespace {

constexpr int kPromptRow = 24;
constexpr int kDateWidth = 12;

// The date of the block; false when the user gives up.
bool ask_block_date(DayDate& date) {
    const std::string suggestion = trim(date_text(date_today(), kDateStyleLong));
    for (;;) {
        std::string typed;
        int request = 0;
        prompt_field(kPromptRow, 1,
                     "Default date for this block of transactions: ", role_attr(role::Highlight),
                     suggestion, typed, true, kDateWidth, kRequestEscape, "", nullptr, request);
        put_str(kPromptRow, 1, role_attr(role::Normal), spaces(80));
        if (request == kRequestEscape) return false;
        const DateParse parsed = date_parse(trim(typed).empty() ? suggestion : trim(typed));
        if (parsed.ok) {
            date = parsed.date;
            return true;
        }
    }
}

// A transaction of the set as a new line of the block.
XactLine block_line(int record, DayDate date) {
    XactLine line;
    if (!read_line(record, line)) return empty_line();
    line.number = kNoRecord;
    line.date = date;
    if (line.comment != 0) {
        std::string comment;
        const int copy = read_comment(line.comment, comment) ? add_record() : 0;
        if (copy != 0) write_comment(copy, comment);
        line.comment = static_cast<std::int16_t>(copy);
    }
    if (takes_automatic_number(line))
        line.check_number = next_check_number(
            ledger().accounts[static_cast<std::size_t>(line.account)].last_check_number);
    if (line.check_number.empty()) line.check_number = spaces(6);
    if (is_split_part(line.kind) && line.kind != SplitTransferIn) {
        line.confirmation = "Split ";
    } else if (auto_confirmed(line.account)) {
        line.confirmation = ".auto.";
    } else {
        line.confirmation = spaces(6);
    }
    return line;
}

void load_block(RegisterEditor& editor, const std::vector<std::int16_t>& records, DayDate date) {
    busy_start("Setting up transactions for editing.");
    editor.table = make_line_table(std::vector<std::int16_t>(records.size(), kNoRecord));
    for (std::size_t n = 0; n < records.size(); ++n) {
        LineSlot& slot = line_slot(editor.table, static_cast<int>(n) + 1);
        slot.line = block_line(records[n], date);
        slot.flags |= kLineNew | kLineChanged;
        post_line(+1, slot.line);
    }
    busy_done();
}

enum class AfterEdit { Record, Examine, Discard };

AfterEdit ask_after_edit() {
    const OptionResult chosen = option_window(
        1, 0, "", kCentred, kCentred,
        "What would you like to do with the transactions you just edited?",
        {"Record them on disk.", "Examine them again.", "exit Without recording them."});
    if (chosen.item == 1) return AfterEdit::Record;
    if (chosen.item != 3) return AfterEdit::Examine;
    const int button =
        message_box(0, "", "You have requested that the just- edited transactions be discarded.",
                    {"%DDiscard this set of transactions", "%ERe-examine transactions"});
    return button == 0 ? AfterEdit::Discard : AfterEdit::Examine;
}

void discard_block(RegisterEditor& editor) {
    for (int n = 1; n <= line_count(editor.table); ++n) {
        XactLine& line = line_at(editor.table, n);
        if (line.kind > 0) post_line(-1, line);
    }
    settle_unconfirmed_dates();
    restore_check_numbers();
}

// Files the block and marks the set used on `date` as one change of the
// register, so that no stop in between leaves a bill that looks still due;
// a block the register refused whole has not been used. Answers the
// block's list entries.
std::vector<std::int16_t> record_block(RegisterEditor& editor, StdSet& set, int number,
                                       DayDate date) {
    busy_start("Please wait while the disk is updated.");
    AtomicChange change;
    write_back(editor.table);
    const std::vector<std::int16_t> filed = line_list(editor.table, false);
    if (std::any_of(filed.begin(), filed.end(), [](std::int16_t entry) { return entry > 0; })) {
        set.last_used = date;
        set.changed = !write_std_set(number, set);
    }
    save_changes();
    change.commit();
    busy_done();
    return filed;
}

}  // namespace

void use_std_set(StdSets& sets, int number) {
    const std::vector<std::int16_t> records = std_set_records(number);
    if (records.empty()) return report_warning(no_entries_text(sets, number));
    save_check_numbers();
    DayDate date = 0;
    if (!ask_block_date(date)) return;
    RegisterEditor editor;
    editor.request.mode = EditorMode::Standard;
    editor.request.write_back = false;
    editor.request.ask_about_deletions = false;
    editor.mode = EditorMode::Standard;
    load_block(editor, records, date);
    // Ended while the block is under review, it is discarded.
    std::optional<TerminationWayOut> way_out;
    way_out.emplace([&editor] { discard_block(editor); });
    for (;;) {
        editor_show(editor);
        editor_run(editor);
        editor_close(editor);
        switch (ask_after_edit()) {
            case AfterEdit::Record:
                way_out.reset();
                offer_checks(
                    record_block(editor, sets[static_cast<std::size_t>(number - 1)], number, date));
                return;
            case AfterEdit::Discard:
                return discard_block(editor);
            case AfterEdit::Examine:
                break;
        }
    }
}

void add_to_std_set(StdSets& sets, int number) {
    const StdSet& set = sets[static_cast<std::size_t>(number - 1)];
    const std::vector<std::int16_t> records = std_set_records(number);
    if (static_cast<int>(records.size()) >= kStdSetLineLimit)
        return report_warning("\"" + trim(set.title) +
                              "\"\n\nalready contains maximum number of lines.");
    EntryBatch batch;
    batch.std_set = number;
    batch.line_limit = kStdSetLineLimit;
    batch.line = static_cast<int>(records.size()) + 1;
    batch.title = " Set " + std::to_string(number) + ": " + trim(set.title) + " ";
    run_entry_window(batch, records);
}

void edit_std_set(int number) {
    EditorRequest request;
    request.mode = EditorMode::Edit;
    request.list = std_set_records(number);
    if (request.list.empty()) return;
    run_register_editor(request);
}

}  // namespace velkor
