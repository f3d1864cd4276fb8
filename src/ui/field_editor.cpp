/*
 * Runs a one-line text field on the screen, key by key, and tells the caller how the edit ended.
 * edit_field builds a FieldRun; start saves the help rows, places prompt and field and pushes an
 * edit level. Then keys go through handle_key, with a redraw after each, until FieldRun::end has
 * been called, and finish takes the text out of the level and undoes what start set up. Text,
 * cursor, mark and the untouched flag live in that level, which the field's mouse gadget changes
 * too. edit_cell and prompt_field only fill in a FieldSpec and pass it on.
 */
#include "ui/field_editor.h"

#include <algorithm>

#include "context/messages.h"
#include "ui/alerts.h"
#include "ui/calculator_hook.h"
#include "ui/colours.h"
#include "ui/edit_levels.h"
#include "ui/field_help.h"
#include "ui/field_mouse.h"
#include "ui/field_text.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/message_text.h"
#include "ui/requests.h"
#include "ui/reversed_colours.h"
#include "ui/save_buffers.h"
#include "ui/screen.h"
#include "ui/windows.h"
#include "values/number_format.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kStatusRow = 24;
// A help longer than the status row goes on over the row below it, short of
// the lock indicator at its right end.
constexpr int kHelpRowsMax = 2;
constexpr int kSecondHelpWidth = 74;
constexpr int kRequestKey = 6;  // the key class another screen queues to make request 2048

// The state of one run of edit_field.
struct FieldRun {
    // A reference, not a copy: the caller's spec has to outlive the run and keep its values until
    // finish has read it.
    const FieldSpec& field_spec;
    EditLevel own;  // stands in when no level of its own could be pushed
    bool pushed = false;
    std::string original;    // the text before the edit, for cancel-and-restore
    std::string remembered;  // what Ctrl-Backspace deleted last
    // Stays 0 unless the prompt opened a pop-up. finish closes only a non-zero window, and treats
    // status_buffer the same way.
    int window = 0;
    int prompt_button = 0;
    int status_buffer = 0;
    int help_row = kStatusRow;  // where the help line is shown
    int old_mouse_mode = 0;
    bool done = false;
    int request = kRequestNone;

    explicit FieldRun(const FieldSpec& s) : field_spec(s) {}
    // Looked up afresh at each call, so a level pushed on top of this one must be popped before
    // the run goes on.
    EditLevel& level() { return pushed ? *innermost_edit_level() : own; }
    bool permits(int bit) const { return (field_spec.permissions & bit) != 0; }
    // Only records the outcome. The rest of the current key's handling still runs, and edit_field
    // leaves its loop afterwards.
    void end(int code) {
        request = code;
        done = true;
    }
};

struct FieldPlace {
    int row = 1;
    int col = 1;
    int room = 0;  // columns from the field's start to the right edge
};

// Queues the key instead of ending the run, so a click on the prompt takes the same path through
// handle_key as Enter does.
bool press_enter(const GadgetHit&) {
    push_key(key::Enter, 0);
    return true;
}

// Writes the prompt at a screen position, with a button over it that is Enter.
void place_prompt(FieldRun& run, int row, int col) {
    const int length = static_cast<int>(run.field_spec.prompt.size());
    if (length == 0) return;
    put_str(row, col, static_cast<std::uint8_t>(run.field_spec.prompt_attr), run.field_spec.prompt);
    run.prompt_button =
        add_gadget(row, 1, col, length, kGadgetActive | kGadgetNoFrame, press_enter);
}

// A pop-up window titled by the prompt, the field inside it.
bool place_in_pop_up(FieldRun& run, int row, int col, FieldPlace& place) {
    const int prompt_length = static_cast<int>(run.field_spec.prompt.size());
    // The two extra columns leave one free on each side of the field. A prompt of 10 and a field
    // of 20 give 22: the field fills columns 2 to 21 and the prompt starts at (22 - 10) / 2 + 1 =
    // 7.
    const int inner = std::max(prompt_length, run.field_spec.width) + 2;
    run.window = open_window(row, 1, col, inner, true);
    // Nothing has been written yet at this point, so lay_out can fall back to a prompt and field
    // in line.
    if (run.window == 0) return false;
    int title_row = 0;
    int title_col = (inner - prompt_length) / 2 + 1;
    // Row 0 is the line above the window's first row. The call turns both values from window to
    // screen coordinates in place.
    window_origin(run.window, title_row, title_col);
    place_prompt(run, title_row, title_col);
    place.row = 1;
    place.col = 2;
    place.room = window_origin(run.window, place.row, place.col);
    return true;
}

// Writes the prompt and works out where the field goes.
FieldPlace lay_out(FieldRun& run) {
    const FieldSpec& field_spec = run.field_spec;
    FieldPlace place;
    int row = field_spec.row;
    int col = std::clamp(field_spec.column, 1, kScreenCols);
    // Counts the field's own column: on a screen of 80 columns, column 70 leaves 11.
    int room = kScreenCols - col + 1;
    if (field_spec.window != 0) room = window_origin(field_spec.window, row, col);
    if ((field_spec.options & kPromptWindow) && place_in_pop_up(run, row, col, place)) return place;
    place_prompt(run, row, col);
    const int prompt_length = static_cast<int>(field_spec.prompt.size());
    place.row = row;
    place.col = col + prompt_length;
    // Falls below zero when the prompt is longer than the room, as with 11 columns and a prompt of
    // 15. start turns that into a width of 0.
    place.room = room - prompt_length;
    return place;
}

void start(FieldRun& run) {
    const FieldSpec& field_spec = run.field_spec;
    const std::vector<TextLine> help_lines = wrap_text(field_spec.help, kScreenCols);
    // A field on the rows below the status row (the calculator's) keeps its
    // row; a prompt on the status row itself has its help on the row below.
    const bool on_status_row = field_spec.window == 0 && field_spec.row == kStatusRow &&
                               (field_spec.options & kPromptWindow) == 0;
    run.help_row = on_status_row ? kStatusRow + 1 : kStatusRow;
    // Keeps the help off the field's own row. A plain field on row 22 may have help on rows 24 and
    // 25, one on row 24 only on row 25, and one on row 25 only on row 24.
    const int rows_free = field_spec.row < kStatusRow ? kHelpRowsMax : 1;
    const int help_rows = std::min(rows_free, static_cast<int>(help_lines.size()));
    // Must come before lay_out and the help text, which may both write on these rows; finish puts
    // the saved contents back.
    if (help_rows > 0) run.status_buffer = scr_save(run.help_row, help_rows, 1, kScreenCols);
    const FieldPlace place = lay_out(run);
    // Has to be settled before run.level() is called, which chooses between the pushed level and
    // `own` by this flag.
    run.pushed = push_edit_level();
    EditLevel& level = run.level();
    level.row = place.row;
    level.column = place.col;
    // The room wins over the requested width: 30 columns asked for with 11 left gives 11. At width
    // 0 the text is cut to nothing and insert_char refuses every character.
    level.width = std::max(0, std::min(field_spec.width, place.room));
    level.attr = reversed_colours(role_attr(role::Field));
    const std::string& text =
        field_spec.initial.empty() ? field_spec.default_text : field_spec.initial;
    level.text = text.substr(0, static_cast<size_t>(level.width));
    // Initial text is replaced as a whole by the first character typed, while default text counts
    // as typed already and is added to.
    level.untouched = !field_spec.initial.empty() || (field_spec.options & kMarkEmptyField) != 0;
    // The spec counts from 1, the level from 0. A cursor of 6 on "ABC" becomes 5 and is then held
    // at 3, just after the text.
    level.cursor = std::clamp(field_spec.cursor - 1, 0, static_cast<int>(level.text.size()));
    // The gadget copies its place from the level, so row, column and width must be final here.
    level.button = add_field_gadget(level);
    // Without a given original, the text is taken after the cut to the width, so that the cut
    // alone does not make escape see a change.
    run.original = field_spec.original.value_or(level.text);
    run.old_mouse_mode = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    draw_field(level);
    for (int i = 0; i < help_rows; ++i) {
        const TextLine& line = help_lines[static_cast<std::size_t>(i)];
        const int row = run.help_row + i;
        put_str(row, 1, role_attr(role::Highlight),
                fit(field_spec.help.substr(static_cast<std::size_t>(line.start),
                                           static_cast<std::size_t>(line.length)),
                    row == kStatusRow ? kScreenCols : kSecondHelpWidth));
    }
}

// Cursor and editing keys keep an untouched text and make it ordinary.
void touch(EditLevel& level) { level.untouched = false; }

// Puts `c` at the cursor, moving the rest right; the cursor moves past it
// unless `keep_cursor`. A full field refuses it.
void insert_char(EditLevel& level, char c, bool keep_cursor = false) {
    if (static_cast<int>(level.text.size()) >= level.width) {
        report_error("Too many characters.");
        return;
    }
    level.text.insert(static_cast<size_t>(level.cursor), 1, c);
    if (!keep_cursor) ++level.cursor;
}

void type_char(FieldRun& run, char c) {
    EditLevel& level = run.level();
    if (!run.field_spec.text_field && !is_numeric_char(c)) {
        report_error("Only numeric characters allowed.");
        return;
    }
    // Comes on top of the numeric test: in a numeric field with an allowed set, a character has to
    // pass both.
    if (!run.field_spec.allowed.empty() && run.field_spec.allowed.find(c) == std::string::npos) {
        beep();
        return;
    }
    // Stands after the refusals, so a rejected character leaves the suggested text alone, and
    // before insert_char, so that even a text filling the field can be replaced.
    if (level.untouched) {
        level.untouched = false;
        level.text.clear();
        level.cursor = 0;
    }
    insert_char(level, c);
}

void backspace(FieldRun& run) {
    EditLevel& level = run.level();
    touch(level);
    if (level.cursor > 0) {
        // The cursor steps back first and then names the character to remove: in "ABCD" with the
        // cursor at 3, "C" goes and the cursor stays at 2.
        level.text.erase(static_cast<size_t>(--level.cursor), 1);
    } else {
        beep();
    }
    // Also true when the field was empty before the key. The caller gets the same code as for
    // Enter.
    if ((run.field_spec.options & kEndWhenEmptied) && level.text.empty()) run.end(kRequestNone);
}

void delete_word_back(FieldRun& run) {
    EditLevel& level = run.level();
    touch(level);
    const int start = previous_word_start(level.text, level.cursor);
    if (start == level.cursor) {
        beep();
        return;
    }
    const size_t count = static_cast<size_t>(level.cursor - start);
    // In "pay rent" with the cursor at 8 and the word starting at 4, "rent" is remembered and "pay
    // " stays. A beep above leaves the earlier remembered text as it was.
    run.remembered = level.text.substr(static_cast<size_t>(start), count);
    level.text.erase(static_cast<size_t>(start), count);
    level.cursor = start;
}

// Types the text that Ctrl-Backspace deleted again, through the key queue.
void retype_remembered(FieldRun& run) {
    // Without this, the first retyped character would wipe an untouched text in type_char.
    touch(run.level());
    // Pushed last character first, which relies on the newest queued key being read first. The
    // characters then pass through type_char, with its checks on content and width.
    for (auto it = run.remembered.rbegin(); it != run.remembered.rend(); ++it) {
        push_key(key::Char, static_cast<unsigned char>(*it));
    }
}

void delete_key(FieldRun& run) {
    EditLevel& level = run.level();
    touch(level);
    const int length = static_cast<int>(level.text.size());
    if (level.has_mark()) {
        // A mark made with the mouse may reach past the text, up to the field's width. With "ABC"
        // and a mark from 1 to 7, the end is cut to 3, "BC" is erased and the cursor goes to 1.
        const int first = std::min(level.mark_start, length);
        const int last = std::min(level.mark_end, length);
        level.text.erase(static_cast<size_t>(first), static_cast<size_t>(last - first));
        level.cursor = first;
        level.unmark();
    } else if (level.cursor < length) {
        level.text.erase(static_cast<size_t>(level.cursor), 1);
    } else {
        beep();
        // Drops the keys still waiting, so that queued repeats of Del do not beep one after
        // another.
        flush_keys();
    }
}

void move_cursor(EditLevel& level, int to) {
    touch(level);
    // Callers pass a target unchecked, such as one left of 0; the position just after the last
    // character is allowed.
    level.cursor = std::clamp(to, 0, static_cast<int>(level.text.size()));
}

// A request the caller may permit: it ends the edit, or is refused with a
// warning naming it.
void offer_request(FieldRun& run, int bit, const char* name) {
    // The permission bit is itself the code the caller receives.
    if (run.permits(bit)) {
        run.end(bit);
    } else {
        report_warning(std::string(name) + " request not available now.");
    }
}

// A request whose key goes back to the caller, or a beep.
void hand_on(FieldRun& run, int bit, const Key& k) {
    if (run.permits(bit)) {
        // Nothing in finish reads or drops keys, so the key is still queued for whoever reads next
        // after edit_field returns.
        push_key(k.key_class, k.ch);
        run.end(bit);
    } else {
        beep();
    }
}

void escape(FieldRun& run) {
    EditLevel& level = run.level();
    // Asks only when there is a change to lose and the caller does not take Escape itself. Where
    // Escape is permitted the edit ends at once, and the changed text still goes to the result.
    if (level.text != run.original && !run.permits(kRequestEscape)) {
        if (ask_yes_no(kAskYesDefault, "Cancel edit and restore original contents?", 0).yes) {
            level.text = run.original;
            // The restored text may be shorter than the edited one, and finish reports this cursor
            // to the caller.
            level.cursor = std::min(level.cursor, static_cast<int>(level.text.size()));
            run.end(kRequestCancelRestore);
        }
        return;
    }
    offer_request(run, kRequestEscape, "Escape");
}

void backup(FieldRun& run, const Key& k) {
    // Backup wins when both are permitted. With neither, offer_request gives the warning.
    if (!run.permits(kRequestBackup) && run.permits(kRequestKeyHandedOn)) {
        hand_on(run, kRequestKeyHandedOn, k);
    } else {
        offer_request(run, kRequestBackup, "Backup");
    }
}

void help(FieldRun& run) {
    if (run.permits(kRequestHelp)) {
        run.end(kRequestHelp);
    } else {
        // A command chosen in the window comes back as a queued key and is handled on a later
        // turn, with the mark still in place for Del.
        show_field_help(run.field_spec.help, run.field_spec.permissions, run.level().has_mark());
    }
}

// An amount field still empty after the calculator takes its last result.
void take_calculator_value(FieldRun& run) {
    EditLevel& level = run.level();
    if (run.field_spec.text_field || !level.text.empty()) return;
    level.text =
        real_text(calculator_value(), "", "", "").substr(0, static_cast<size_t>(level.width));
    level.cursor = static_cast<int>(level.text.size());
}

void handle_key(FieldRun& run, const Key& k) {
    EditLevel& level = run.level();
    // The hook comes first, so a key it consumes leaves text, cursor and mark untouched by the
    // code below.
    if (k.key_class != key::Char && run.field_spec.key_hook && run.field_spec.key_hook(k.key_class))
        return;
    // Del and the help window act on a marked region, and a click that marked
    // one arrives as a button key; every other key unmarks it.
    if (k.key_class != key::Del && k.key_class != key::Help && k.key_class != key::Button) {
        level.unmark();
    }
    switch (k.key_class) {
        case key::Char:
            type_char(run, static_cast<char>(k.ch));
            break;
        case key::Left:
            move_cursor(level, level.cursor - 1);
            break;
        case key::Right:
            move_cursor(level, level.cursor + 1);
            break;
        case key::Home:
            move_cursor(level, 0);
            break;
        case key::End:
            // Trailing spaces are passed over: in "AB  " the cursor goes to 2, not 4.
            move_cursor(level, end_of_text(level.text));
            break;
        case key::CtrlLeft:
            move_cursor(level, previous_word_start(level.text, level.cursor));
            break;
        case key::CtrlRight:
            move_cursor(level, next_word_start(level.text, level.cursor));
            break;
        case key::Backspace:
            backspace(run);
            break;
        case key::CtrlBackspace:
            delete_word_back(run);
            break;
        case key::Char165:
            retype_remembered(run);
            break;
        case key::Del:
            delete_key(run);
            break;
        case key::Ins:
            touch(level);
            // Opens a gap to type into: "ABC" with the cursor at 1 becomes "A BC" with the cursor
            // still at 1.
            insert_char(level, ' ', true);
            break;
        case key::Up:
        case key::Down:
            hand_on(run, kRequestUpDown, k);
            break;
        case key::Help:
            help(run);
            break;
        case key::F2:
            if (run_calculator()) take_calculator_value(run);
            break;
        case key::Enter:
            run.end(kRequestNone);
            break;
        case key::Esc:
            escape(run);
            break;
        case key::Tab:
            backup(run, k);
            break;
        case key::ShiftTab:
            hand_on(run, kRequestKeyHandedOn, k);
            break;
        case key::CtrlL:
            offer_request(run, kRequestList, "List");
            break;
        case kRequestKey:
            if (run.permits(kRequestQueued)) {
                run.end(kRequestQueued);
            } else {
                beep();
            }
            break;
        case key::Button:
            break;  // the button's own callback has acted
        default:
            beep();
            break;
    }
}

int finish(FieldRun& run, std::string& result, std::string* upper) {
    EditLevel& level = run.level();
    // The loop does not redraw after the last key, so a region still marked would stay on the
    // screen in its marking colours.
    if (level.has_mark()) {
        level.unmark();
        draw_field(level);
    }
    // Text, cursor and button number must be read before the pop below, after which `level` may no
    // longer be used.
    result = level.text;
    const int cursor = level.cursor;
    remove_gadget(level.button, false);
    if (run.pushed) pop_edit_level();
    remove_gadget(run.prompt_button, false);
    // Undone in the reverse of start's order: the rows saved first are put back last.
    if (run.window != 0) close_window(run.window, true);
    if (run.status_buffer != 0) restore_buffer(run.status_buffer, true);
    set_mouse_mode(run.old_mouse_mode);
    hide_cursor();
    // Taken before the numeric cleaning: for "$1,250" in a numeric field `upper` keeps "$1,250"
    // while `result` becomes "1250". The returned cursor also refers to the uncleaned text.
    if (upper) *upper = to_upper(result);
    if (!run.field_spec.text_field) result = clean_numeric_text(result);
    return cursor + 1;
}

}  // namespace

int edit_field(const FieldSpec& field_spec, std::string& result, int& request, std::string* upper) {
    FieldRun run(field_spec);
    start(run);
    while (!run.done) {
        handle_key(run, get_key(true));
        if (!run.done) draw_field(run.level());
    }
    request = run.request;
    return finish(run, result, upper);
}

namespace {

FieldSpec plain_field(int row, int column, bool text_field, int width, int permissions,
                      const std::string& help) {
    FieldSpec field_spec;
    field_spec.row = row;
    field_spec.column = column;
    field_spec.text_field = text_field;
    field_spec.width = width;
    field_spec.permissions = permissions;
    field_spec.help = help;
    return field_spec;
}

}  // namespace

int edit_cell(int row, int column, const std::string& initial, int cursor,
              const std::string& default_text, bool text_field, int width, int permissions,
              const std::string& help, std::string& result, int& request) {
    FieldSpec field_spec = plain_field(row, column, text_field, width, permissions, help);
    field_spec.initial = initial;
    field_spec.cursor = cursor;
    field_spec.default_text = default_text;
    return edit_field(field_spec, result, request);
}

int prompt_field(int row, int column, const std::string& prompt, int prompt_attr,
                 const std::string& suggestion, std::string& buffer, bool text_field, int width,
                 int permissions, const std::string& help, FieldKeyHook key_hook, int& request) {
    FieldSpec field_spec = plain_field(row, column, text_field, width, permissions, help);
    field_spec.prompt = prompt;
    field_spec.prompt_attr = prompt_attr;
    field_spec.key_hook = key_hook;
    // A width of 0 or less leaves nothing of the buffer to edit, so it takes the suggestion's path
    // too.
    if (buffer.empty() || width <= 0) {
        field_spec.initial = suggestion;
        field_spec.cursor = 1;
    } else {
        edit_in_place(field_spec, buffer);
        // A buffer that fills the field is edited from its start.
        if (static_cast<int>(field_spec.default_text.size()) == width) field_spec.cursor = 1;
    }
    // The buffer can be source and result at once because the spec holds its own copy of the text.
    return edit_field(field_spec, buffer, request);
}

void edit_in_place(FieldSpec& field_spec, const std::string& text) {
    // A negative width would turn into a huge count in the cast and cut nothing. The copy is made
    // before the clear below, so `text` may even be the spec's own initial text.
    const std::string held = text.substr(0, static_cast<size_t>(std::max(field_spec.width, 0)));
    // Must be empty, since start prefers initial text over default text and would show it
    // untouched.
    field_spec.initial.clear();
    field_spec.default_text = held;
    field_spec.cursor = static_cast<int>(held.size()) + 1;
}

}  // namespace velkor
