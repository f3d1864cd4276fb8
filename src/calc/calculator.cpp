/*
 * Runs a pop-up calculator as a loop: draw the last result, let the user edit an expression,
 * evaluate it, and offer the answer as the start of the next one. CalcRun carries what has to
 * survive from one pass to the next, while the last result and the running flag live in the shared
 * calculator state. Around the loop, calculator() changes the gadget list, Num Lock and the mouse
 * mode, and puts them back before it hands over the result.
 */
#include "calc/calculator.h"

#include <cstdio>
#include <string>
#include <vector>

#include "calc/calculator_row.h"
#include "calc/calculator_state.h"
#include "calc/evaluate.h"
#include "calc/number_import.h"
#include "calc/result_paste.h"
#include "calc/variable_list.h"
#include "context/messages.h"
#include "platform/display.h"
#include "ui/calculator_hook.h"
#include "ui/colours.h"
#include "ui/edit_levels.h"
#include "ui/field_editor.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/number_format.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr const char* kHelp =
    "Type expression and hit <Enter> to calculate; <Esc> when finished; Double click on number "
    "to import it.";

// One run of the calculator.
struct CalcRun {
    std::string expression;
    int cursor = 1;             // where the expression's cursor starts, from 1
    bool shows_result = false;  // the expression is the last result, offered untouched
    bool failed = false;        // the last evaluation failed
    bool field_open = false;    // a field was being edited when the calculator opened
    // paste_result chooses between inserting and replacing by this width.
    int field_width = 0;
};

void draw_labels() {
    put_str(kCalcRow, 1, role_attr(role::Normal), spaces(kScreenCols));
    put_str(kCalcRow, 1, role_attr(role::Highlight), kExpressionLabel);
    put_str(kCalcRow, kResultLabelColumn, role_attr(role::Highlight), kResultLabel);
}

// A failed evaluation leaves last_result as it was, so only the failed flag keeps an old figure
// from being shown as the answer.
void show_result(const CalcRun& run) {
    if (run.failed) {
        put_str(kCalcRow, kResultColumn, role_attr(role::Highlight), "**error** ");
    } else {
        put_str(kCalcRow, kResultColumn, role_attr(role::Normal),
                real_text(calculator_state().last_result, "", "%10.2f", ""));
    }
}

// A non-zero result written with "%10.2f" less its leading spaces starts the
// next expression, when the field can hold it.
void start_from_result(CalcRun& run, double value) {
    // On zero the typed text stays in place as the next expression.
    if (value == 0) return;
    char text[64];
    // snprintf returns the length the whole text needs, so 64 or more means it was cut short. 12.5
    // is padded to ten characters and offered as "12.50".
    const int length = std::snprintf(text, sizeof text, "%10.2f", value);
    if (length < 0 || length >= static_cast<int>(sizeof text)) return;
    const std::string shown = trim_left(text);
    if (static_cast<int>(shown.size()) > kExpressionWidth) return;
    run.expression = shown;
    run.shows_result = true;
}

// Evaluates the text and sets up the next pass of the loop. The text is stored before the error
// test, so a faulty expression comes back for correction.
Evaluation evaluate_expression(CalcRun& run, const std::string& text) {
    const Evaluation result = evaluate(text);
    run.expression = text;
    run.shows_result = false;
    if (result.error != CalcError::None) {
        run.failed = true;
        // Error positions count from 0 and the cursor from 1: a fault at position 3 puts the
        // cursor at 4.
        run.cursor = result.position + 1;
        return result;
    }
    // When nothing was computed, the failed flag keeps its earlier value.
    if (result.computed) {
        run.failed = false;
        start_from_result(run, result.value);
    }
    run.cursor = static_cast<int>(run.expression.size()) + 1;
    return result;
}

// The help window; false when the user quits the calculator there.
bool offer_help(CalcRun& run) {
    std::vector<std::string> items;
    if (run.field_open) items.push_back("Paste result");
    const OptionResult choice =
        option_window(0, kRequestEscape, "", kCentred, kCentred, kHelp, items, "Q-quit calculator");
    // "Paste result" is the only item ever offered, and only when a field was open. The text may
    // have changed since the last Enter, so it is evaluated first, and an error prevents the
    // paste. Either way the loop goes on; after a paste, the queued Esc ends it.
    if (choice.item == 1) {
        if (evaluate_expression(run, run.expression).error == CalcError::None)
            paste_result(calculator_state().last_result, run.field_width);
        return true;
    }
    return choice.request != kRequestEscape;
}

// Built afresh for each pass: an untouched result goes in as `initial`, text the user typed as
// `default_text`.
FieldSpec expression_field(const CalcRun& run) {
    FieldSpec field_spec;
    field_spec.row = kCalcRow;
    field_spec.column = kExpressionColumn;
    (run.shows_result ? field_spec.initial : field_spec.default_text) = run.expression;
    field_spec.cursor = run.cursor;
    field_spec.width = kExpressionWidth;
    field_spec.permissions = kRequestEscape | kRequestHelp;
    field_spec.help = kHelp;
    field_spec.key_hook = variable_list_hook;
    return field_spec;
}

void calculate(CalcRun& run) {
    for (;;) {
        drop_import_highlight();  // the result may be written over it
        show_result(run);
        std::string typed;
        int request = kRequestNone;
        const int end = edit_field(expression_field(run), typed, request);
        if (request == kRequestEscape) return;
        if (request == kRequestHelp) {
            // Once the text differs from the offered result, it counts as typed text after the
            // help window closes.
            run.shows_result = run.shows_result && typed == run.expression;
            run.expression = typed;
            run.cursor = end;
            if (!offer_help(run)) return;
            continue;
        }
        if (trim(typed).empty()) return;
        // The returned evaluation can be ignored, because the run already holds the error flag and
        // cursor for the next pass.
        evaluate_expression(run, typed);
    }
}

}  // namespace

void calculator() {
    CalculatorState& state = calculator_state();
    // F2 works in every input loop, the calculator's own included, so a second start is turned
    // away here.
    if (state.running) {
        report_error("Calculator already active - hit <Esc> to end.");
        return;
    }
    state.running = true;
    CalcRun run;
    FieldState caller;
    // Asked before calculate opens the expression field, while the caller's field is still the
    // current one.
    run.field_open = current_field(false, caller);
    run.field_width = caller.width;
    const int buttons = save_gadget_list();
    const bool num_lock_before = set_num_lock(true);
    draw_labels();
    const int mouse_before = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    const int import_button = add_import_button();

    calculate(run);

    drop_import_highlight();
    // A zero from add_import_button means no button was added, so there is none to remove.
    if (import_button != 0) remove_gadget(import_button, false);
    set_mouse_mode(mouse_before);
    set_num_lock(num_lock_before);
    if (buttons != 0) restore_gadget_list(buttons);
    set_calculator_value(state.last_result);
    state.running = false;
}

void install_calculator() { set_calculator(calculator); }

}  // namespace velkor
