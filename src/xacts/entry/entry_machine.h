#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "transactions/entry_batch.h"
#include "xacts/entry/entry_field.h"
#include "xacts/entry/entry_lines.h"

namespace velkor {

// Runs the entry steps on the batch's current line, one line after another,
// until the batch ends (quit, no room) or the user leaves the entry line for
// editing. The batch keeps where it stopped, so a second call resumes there.
EntryEnd run_entry(EntryBatch& batch, EntryLines& lines);

// The step machine behind run_entry. Each step asks its field, changes the
// line and sets the batch's next step; a step that ends the machine answers
// why.
class EntryMachine {
  public:
    EntryMachine(EntryBatch& batch, EntryLines& lines) : batch_(batch), lines_(lines) {}
    EntryEnd run();

  private:
    using Outcome = std::optional<EntryEnd>;

    Outcome account_step();
    Outcome date_step();
    Outcome confirm_step();
    Outcome payee_step();
    Outcome category_step(bool income);
    Outcome check_number_step();
    Outcome amount_step();
    Outcome comment_step();

    // entry_machine.cpp: lines, splits, transfers.
    XactLine& current() { return lines_.line(batch_.line); }
    XactLine previous();  // a copy of the line above, an empty line on line 1
    void draw(LineColumn column) { lines_.draw_cell(batch_.line, column); }
    void draw_all(int n);
    void show_split_status();
    bool batch_full_at_account();
    void drop_current();
    void back_to_previous_comment();
    void post_with_warning(XactLine& line);
    void take_back(XactLine& line);
    Outcome finish_line();
    Outcome continue_split();
    void terminate_split();
    // Warns when the split's parts up to `last_part` do not make its whole.
    void warn_unless_split_whole(int last_part);
    void make_counterpart(const XactLine& transfer);
    void give_back_check_number();
    void save_check_number();
    bool is_part_line();
    EntryEnd leave_for_edit(const StepAnswer& answer);

    // entry_steps.cpp: what the steps share.
    static constexpr const char* kCursorHelp = " Use cursor up/down keys for small changes.";
    StepField step_field(std::string prompt, std::string initial, int width) const;
    int define_account();
    int define_category(bool income);
    // "Create a new one?" for a name that names nothing.
    bool ask_to_create(std::string_view what, std::string_view text) const;

    EntryBatch& batch_;
    EntryLines& lines_;
};

}  // namespace velkor
