/*
 * Runs the special occasions screen: a scroll box over three calendar years of events, with a row
 * of buttons below it. The events file must be open first, since drawing, key handling and button
 * placing all read its event count or its writable flag. run_occasions_screen resets the shared
 * view, registers the box and lets scroll_run drive it through on_key and on_character until
 * `done` is set. show_calendar fits the box and the buttons to the events there are now, so it has
 * to run again after they change.
 */
#include "lists/occasions_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "list_files/occasions_file.h"
#include "lists/occasions_open.h"
#include "lists/occasions_view.h"
#include "ui/colours.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/screen.h"
#include "ui/scroll_registry.h"
#include "values/calendar.h"
#include "values/date_text.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

constexpr int kBoxTop = 1;
constexpr int kBoxLeft = 1;
constexpr int kVisibleLines = 19;
constexpr int kButtonRow = 23;
constexpr const char* kPrompt = "Strike <Enter> to edit current item or type over to change.";
constexpr const char* kHint = "H-first of current year;E-end of current year";
constexpr const char* kNoEvents = "No Special Occasions Recorded";

// The draw function is given the box but not the first year, so it takes that from here, as the
// key handling does.
OccasionsView the_view;

enum class Action { None, Locate, Insert, Delete, Edit, Quit };
Action pending = Action::None;

// The callback only notes the choice; run_pending carries it out when on_key receives key::Button.
// A command can lead to show_calendar, which removes and places the buttons anew.
template <Action chosen>
bool choose(const GadgetHit&) {
    pending = chosen;
    return true;
}

struct ButtonPlace {
    const char* label;
    int column;
    bool needs_events;
    bool needs_writing;
    GadgetCallback callback;
};

constexpr std::array<ButtonPlace, 5> kButtons = {{
    {"Locate...", 4, true, false, choose<Action::Locate>},
    {"Insert...", 21, false, true, choose<Action::Insert>},
    {"Delete...", 38, true, true, choose<Action::Delete>},
    {"Edit...", 55, true, true, choose<Action::Edit>},
    {"Quit", 70, false, false, choose<Action::Quit>},
}};

// One slot for each entry of kButtons, in the same order; 0 means that button is not on the
// screen.
std::array<int, kButtons.size()> button_gadgets{};

bool has_events() { return occasions().count > 0; }
bool writable() { return occasions().list.writable; }

void remove_buttons() {
    for (int& gadget : button_gadgets) {
        if (gadget != 0) remove_gadget(gadget, false);
        gadget = 0;
    }
    // Blanks the button row and the rows above and below it, 22 to 24.
    put_str(kButtonRow - 1, 1, role_attr(role::Normal), spaces(80));
    put_str(kButtonRow, 1, role_attr(role::Normal), spaces(80));
    put_str(kButtonRow + 1, 1, role_attr(role::Normal), spaces(80));
}

// The buttons that apply now: Locate, Delete and Edit need events, Insert,
// Delete and Edit a file that can be written.
void place_buttons() {
    // Clearing first keeps a second call from leaving old gadgets behind, whose numbers would be
    // overwritten below.
    remove_buttons();
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        const ButtonPlace& button = kButtons[i];
        if ((button.needs_events && !has_events()) || (button.needs_writing && !writable())) {
            continue;
        }
        button_gadgets[i] =
            add_button(kButtonRow, button.column, kGadgetActive, button.label, 0, button.callback);
    }
}

int heading_attr() { return role_attr(role::Highlight); }

void draw_calendar_line(ScrollBox& box, int line, int row, int column, int attr) {
    if (!has_events()) {
        const int middle = (kVisibleLines + 1) / 2;
        put_str(row, column, attr, centred_line(line == middle ? kNoEvents : ""));
        return;
    }
    const std::string text = calendar_line_text(line, the_view.first_year);
    const bool current = line == box.line;
    if (line_to_index(line, the_view.first_year).position == 0) {
        put_str(row, column, current ? scroll_current_attr() : heading_attr(), text);
        return;
    }
    put_str(row, column, attr, text);
    if (!current) return;
    if (box.column == kDateCell) {
        put_str(row, column, scroll_current_attr(), text.substr(0, kEventDateWidth));
    } else {
        // kEventTextColumn counts from 1, so less 1 it is the offset both into the string and from
        // the box's column.
        put_str(row, column + kEventTextColumn - 1, scroll_current_attr(),
                text.substr(kEventTextColumn - 1));
    }
}

bool any_line_when_events(ScrollBox&, int, int) { return has_events(); }

// Keeps the current line in the middle year of the three shown, moving the
// years by one when it reaches the first or the last.
void keep_middle_year() {
    if (!has_events()) return;
    ScrollBox& box = the_view.box;
    const int block_lines = calendar_block_lines();
    const int block = (box.line - 1) / block_lines;
    int shift = 0;
    // At either end of the calendar's range nothing moves, so there the current line may stay in
    // an outer block.
    if (block == 0 && the_view.first_year > kCalendarFirstYear) shift = -1;
    if (block == kCalendarYears - 1 && the_view.first_year < kCalendarLastFirstYear) shift = 1;
    if (shift == 0) return;
    the_view.first_year += shift;
    box.line -= shift * block_lines;
    // The first visible line moves by the same amount, which keeps the current line on its screen
    // row unless the clamp steps in. The inner max keeps the upper bound from falling below 1 when
    // the lines all fit in the box.
    box.first =
        std::clamp(box.first - shift * block_lines, 1, std::max(1, box.lines - box.visible + 1));
    scroll_draw(box);
}

// Home: the first line of the current year's block, or its first event
// when already there. End: the block's last line, or its last event.
void year_edge(int key_class) {
    if (!has_events()) return beep();
    ScrollBox& box = the_view.box;
    const int block = (box.line - 1) / calendar_block_lines();
    const int first = block * calendar_block_lines() + 1;
    const int last = first + calendar_block_lines() - 1;
    int target = key_class == key::Home ? first : last;
    // Already at the edge, so this is a repeated key: go to the first or last event instead. The
    // table counts from 1, hence codes[1] and codes[count].
    if (box.line == target) {
        target = key_class == key::Home
                     ? calendar_line(block, code_month(occasions().codes[1]), 1)
                     : calendar_line(block, code_month(occasions().codes[occasions().count]),
                                     occasions().count);
        target = std::max(first, target);
    }
    scroll_set_current(box, target, box.column);
}

void run_pending() {
    // Taken and cleared in one step, so a later button key cannot repeat the command.
    const Action action = std::exchange(pending, Action::None);
    switch (action) {
        case Action::Locate:
            return locate_date();
        case Action::Insert:
            return insert_events();
        case Action::Delete:
            return delete_current();
        case Action::Edit:
            // The button does what Enter does on the current item; 0 stands for no typed
            // character.
            return edit_current(key::Enter, 0);
        case Action::Quit:
            the_view.done = true;
            return;
        case Action::None:
            return;
    }
}

// Returns false for keys dealt with here and true for the others. Ins and Del test for themselves
// what place_buttons tests for the buttons, because the keys can be struck when no such button is
// shown.
bool on_key(ScrollBox& box, int key_class) {
    switch (key_class) {
        case key::Button:
            run_pending();
            return false;
        case key::Help:
            option_notice(kPrompt, kHint);
            return false;
        case key::Home:
        case key::End:
            year_edge(key_class);
            keep_middle_year();
            return false;
        case key::Up:
        case key::Down:
        case key::PgUp:
        case key::PgDn:
            if (!has_events()) {
                beep();
                return false;
            }
            scroll_move(box, key_class);
            // The move may have reached an outer year, so the years are shifted after it, not
            // before.
            keep_middle_year();
            return false;
        case key::Ins:
            if (!writable()) {
                beep();
                return false;
            }
            insert_events();
            return false;
        case key::Del:
            if (!writable() || !has_events()) {
                beep();
                return false;
            }
            delete_current();
            return false;
    }
    return true;
}

void on_character(ScrollBox&, int key_class, char ch) {
    if (key_class == key::Esc) {
        the_view.done = true;
        return;
    }
    edit_current(key_class, ch);
}

std::string footer_text() {
    const CivilDate today = date_decode(date_today());
    const int weekday = day_of_week(today.year, today.month, today.day);
    // The stems lack the ending "day", which is added here.
    return " Today is " + std::string(kWeekdayStems[weekday]) + "day, " +
           day_month_text(today.day, today.month) + " ";
}

void set_up_box() {
    ScrollBox& box = the_view.box;
    box = ScrollBox{};
    box.top = kBoxTop;
    box.left = kBoxLeft;
    box.width = kCalendarLineWidth;
    box.visible = kVisibleLines;
    box.columns = 2;
    box.column_at[kDateCell] = 1;
    box.column_at[kTextCell] = kEventTextColumn;
    box.column = kTextCell;
    box.mode = ScrollMode::Cell;
    box.active = true;
    box.draw_line = draw_calendar_line;
    box.selectable = any_line_when_events;
    box.key_hook = on_key;
    box.char_hook = on_character;
    box.footer = footer_text();
}

void run_occasions_screen(DayDate start) {
    clear_screen();
    // The view outlives the screen, so a `done` left true by the last run would end this one at
    // once.
    the_view = OccasionsView{};
    pending = Action::None;
    set_up_box();
    ScrollBox& box = the_view.box;
    // The box is registered and framed before the calendar is drawn into it, and dropped only
    // after scroll_run has returned.
    scroll_register(box);
    scroll_frame(box);
    show_occasions_prompt();
    show_calendar_at(start);
    scroll_run(box, the_view.done);
    remove_buttons();
    scroll_drop(box);
    clear_screen();
}

}  // namespace

OccasionsView& occasions_view() { return the_view; }

void show_occasions_prompt() {
    put_str(kPromptRow, 1, role_attr(role::Normal), spaces(74));
    put_str(kPromptRow, 1, role_attr(role::Highlight), kPrompt);
}

void show_calendar(const CalendarView& view) {
    ScrollBox& box = the_view.box;
    the_view.first_year = view.first_year;
    // With no events the box holds exactly one page, its current line on the row of the message,
    // and no paging is permitted.
    box.lines = has_events() ? calendar_line_count() : kVisibleLines;
    box.permissions = has_events() ? kPermitAllPages : 0;
    box.line = has_events() ? view.line : (kVisibleLines + 1) / 2;
    box.first = std::clamp(view.first_visible, 1, std::max(1, box.lines - box.visible + 1));
    if (box.line >= box.first + box.visible) box.first = box.line - box.visible + 1;
    scroll_draw(box);
    // The first event added or the last one deleted changes which buttons apply.
    place_buttons();
}

void show_calendar_at(DayDate date) {
    const CivilDate at = date_decode(date);
    show_calendar(calendar_view_at(at.year, at.month, at.day));
}

void occasions_command() {
    if (!open_occasions()) return;
    DayDate start = date_today();
    // An empty file skips the question and shows the screen from today. Esc at the question skips
    // the screen, but the file is still closed below.
    if (!has_events() || ask_display_date(start)) run_occasions_screen(start);
    close_occasions();
}

void occasions_at_start_up() {
    clear_screen();
    if (!open_occasions()) return;
    run_occasions_screen(date_today());
    close_occasions();
}

}  // namespace velkor
