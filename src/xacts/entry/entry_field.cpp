/*
 * Runs the one-line prompt that entry steps use and turns what ended it into a step answer. The
 * field is edited in a loop: paste lists and the options window may fill it or send the user back
 * to it, while accepting, backing up, quitting or leaving for Edit mode ends the call. The text
 * typed so far goes back with the answer, so the step can use it or show it again.
 */
#include "xacts/entry/entry_field.h"

#include <optional>
#include <string>

#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/text.h"
#include "xacts/paste/paste_lists.h"

namespace velkor {

namespace {

constexpr int kPromptRow = 24;
constexpr const char* kEditPrevious = "Edit previous transactions";

int field_permissions(const StepField& field) {
    // Up and Down are permitted even where the field does not adjust, because Up can also open the
    // lines above for editing.
    int permissions = kRequestHelp | kRequestUpDown | kRequestList;
    if (field.backup) permissions |= kRequestBackup;
    if (field.quit) permissions |= kRequestEscape;
    return permissions;
}

// The options window's request lines: the field's own, and the list.
int window_permissions(const StepField& field) {
    int permissions = kRequestList | kPermitSpaceBar;
    if (field.backup) permissions |= kRequestBackup;
    if (field.quit) permissions |= kRequestEscape;
    return permissions;
}

// The requests that end a step the same way from the field and from the
// options window.
std::optional<StepRequest> ending_request(int request) {
    if (request == kRequestBackup) return StepRequest::Backup;
    if (request == kRequestEscape) return StepRequest::Quit;
    return std::nullopt;
}

// What the options window chose; nullopt to go back to the field.
std::optional<StepAnswer> options(const StepField& field) {
    std::vector<std::string> items = field.choices;
    if (field.edit_previous) items.push_back(kEditPrevious);
    const OptionResult chosen = option_window(0, window_permissions(field), {}, kCentred, kCentred,
                                              field.help, items, field.hint);
    StepAnswer answer;
    // Items count from 1 and the field's own choices come first: with two choices, items 1 and 2
    // return as 0 and 1, and item 3 is the edit line.
    if (chosen.item >= 1 && chosen.item <= static_cast<int>(field.choices.size())) {
        answer.request = StepRequest::Choice;
        answer.choice = chosen.item - 1;
        return answer;
    }
    if (chosen.item != 0) {
        answer.request = StepRequest::LeaveForEdit;
        return answer;
    }
    if (const std::optional<StepRequest> ending = ending_request(chosen.request)) {
        answer.request = *ending;
        return answer;
    }
    // The list request is queued as a key for the field to receive when it is edited again.
    if (chosen.request == kRequestList) push_key(key::CtrlL, 0);
    return std::nullopt;
}

// The prompt line is blank while no step asks (in Edit mode).
void clear_prompt() { put_str(kPromptRow, 1, role_attr(role::Normal), spaces(kScreenCols)); }

}  // namespace

bool search_frequent_payees(EntryStep step, XactLine& line, const std::string& text,
                            std::string& shown, std::string& accepted) {
    const PasteAnswer answer = paste_payee_search(step, line, text);
    // Accepted text ends the search as the step's answer; filled text is only put in the field for
    // the user to go on with.
    if (answer.field == PasteAnswer::Field::Accepted) {
        accepted = answer.text;
        return true;
    }
    if (answer.field == PasteAnswer::Field::Filled) shown = answer.text;
    return false;
}

StepAnswer ask_step(StepField& field, bool adjusts, EntryStep step, XactLine& line) {
    std::string text = field.initial;
    // A reopened field holds text the user already typed, so it is edited in place instead of
    // being offered as a fresh value. The flag is cleared at once and affects one call.
    bool untouched = !field.reopened;
    field.reopened = false;
    for (;;) {
        clear_prompt();
        FieldSpec field_spec;
        field_spec.row = kPromptRow;
        field_spec.column = 1;
        field_spec.prompt = field.prompt;
        field_spec.prompt_attr = role_attr(role::Highlight);
        field_spec.text_field = !field.numeric;
        field_spec.width = field.width;
        if (untouched) {
            field_spec.initial = text;
        } else {
            edit_in_place(field_spec, text);
        }
        field_spec.permissions = field_permissions(field);
        int request = kRequestNone;
        edit_field(field_spec, text, request);
        untouched = false;
        StepAnswer answer;
        answer.text = text;
        if (const std::optional<StepRequest> ending = ending_request(request)) {
            answer.request = *ending;
            return answer;
        }
        switch (request) {
            case kRequestNone:
                // No request means the text was accepted; the answer keeps its default request.
                return answer;
            case kRequestList: {
                const PasteAnswer pasted = paste_list_request(step, line, text);
                if (pasted.field == PasteAnswer::Field::Accepted) {
                    answer.text = pasted.text;
                    return answer;
                }
                if (pasted.field == PasteAnswer::Field::Filled) text = pasted.text;
                break;
            }
            case kRequestHelp:
                if (std::optional<StepAnswer> chosen = options(field)) {
                    // The window's answer carries no text, so what stood in the field is added
                    // here.
                    chosen->text = text;
                    if (chosen->request == StepRequest::LeaveForEdit) clear_prompt();
                    return *chosen;
                }
                break;
            case kRequestUpDown: {
                // The request does not tell Up from Down; the key read here does.
                const Key k = get_key(false);
                if (adjusts) {
                    answer.request = k.key_class == key::Up ? StepRequest::Up : StepRequest::Down;
                    return answer;
                }
                // In a field that does not adjust, Up leaves for the lines above if the field
                // allows it; Down has nowhere to go and beeps.
                if (k.key_class == key::Up && field.edit_previous) {
                    answer.request = StepRequest::LeaveForEdit;
                    answer.by_cursor = true;
                    clear_prompt();
                    return answer;
                }
                beep();
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace velkor
