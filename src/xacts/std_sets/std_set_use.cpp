/*
 * Runs three actions on one standard set: copying it into the register, adding lines to it and
 * editing it. Set numbers count from 1, while the StdSets array is indexed from 0. Using a set
 * asks for a date, builds a block from the set's records and then alternates between the editor
 * and a closing question until the block is recorded or discarded. Adding starts an entry batch
 * behind the lines the set already has, and editing passes the set's records to the register
 * editor. An empty set gives a warning when used but is passed over silently when edited.
 */
#include "xacts/std_sets/std_set_use.h"

#include <optional>
#include <string>
#include <vector>

#include "context/messages.h"
#include "output/check_offer.h"
#include "platform/termination.h"
#include "register/check_numbers.h"
#include "transactions/std_set_block.h"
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
        // A blank answer counts as the suggested date, today; text that does not parse as a date
        // brings the prompt back.
        const DateParse parsed = date_parse(trim(typed).empty() ? suggestion : trim(typed));
        if (parsed.ok) {
            date = parsed.date;
            return true;
        }
    }
}

enum class AfterEdit { Record, Examine, Discard };

// Discarding takes two answers, item 3 and then the first button. Apart from item 1, any other
// answer leads back to the editor, so the edited block is kept.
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

}  // namespace

void use_std_set(StdSets& sets, int number) {
    const std::vector<std::int16_t> records = std_set_records(number);
    if (records.empty()) return report_warning(no_entries_text(sets, number));
    save_check_numbers();
    DayDate date = 0;
    // The block is built only after this, so giving up here leaves nothing to discard.
    if (!ask_block_date(date)) return;
    RegisterEditor editor;
    editor.request.mode = EditorMode::Standard;
    editor.request.write_back = false;
    editor.request.ask_about_deletions = false;
    editor.mode = EditorMode::Standard;
    editor.table = std_set_block(records, date);
    // Ended while the block is under review, it is discarded.
    std::optional<TerminationWayOut> way_out;
    // The callback refers to editor, so way_out is declared after it and is destroyed first.
    way_out.emplace([&editor] { discard_std_set_block(editor.table); });
    for (;;) {
        editor_show(editor);
        editor_run(editor);
        editor_close(editor);
        switch (ask_after_edit()) {
            case AfterEdit::Record:
                // Lifted before recording starts, so that a termination from here on does not
                // discard the block while it is being recorded.
                way_out.reset();
                offer_checks(record_std_set_block(
                    editor.table, sets[static_cast<std::size_t>(number - 1)], number, date));
                return;
            case AfterEdit::Discard:
                return discard_std_set_block(editor.table);
            // Leaves only the switch; the loop then shows the same table again.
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
