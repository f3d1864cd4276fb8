#pragma once

#include <string>
#include <vector>

namespace velkor {

// A form: a window of labelled input fields and a set of push buttons. The
// user moves between fields with the cursor keys, Tab and the mouse, edits a
// field with the field editor, picks a value from its choice window, and
// completes the form with a button. The Form record belongs to the screen
// that shows it; up to kMaxForms are open at once.

struct Form;

// Form flags.
constexpr int kFormActive = 1;          // becomes the active form when opened
constexpr int kFormSaveBackground = 2;  // an unframed form saves and restores what it covers

// Field flags.
constexpr int kFieldActive = 1;          // reachable
constexpr int kFieldKeepText = 2;        // Enter edits from the text kept as typed, not replaced
constexpr int kFieldCheckEntering = 32;  // the check runs when the cursor arrives
constexpr int kFieldCheckLeaving = 64;   // the check must accept before the cursor leaves

// Why a field's check is called.
constexpr int kCheckEntering = 32;
constexpr int kCheckAccept = 64;    // after an edit, a choice or a paste
constexpr int kCheckLeaving = 128;  // before the cursor leaves a kFieldCheckLeaving field

// Returns true when the current field's value is accepted.
using FieldCheck = bool (*)(Form& form, int reason);
// Opens (open true) or closes a pick list for a field; the list pastes with
// form_paste.
using FieldListHook = void (*)(Form& form, int field, bool open);
// Called as an edit of the field begins (true) and after it ended (false),
// for gadgets that stand beside the field only while it is edited.
using FieldEditHook = void (*)(Form& form, int field, bool begins);

constexpr int kMaxFieldChoices = 6;
constexpr int kMaxFieldChars = 80;

struct FormField {
    int flags = kFieldActive;
    int row = 1;     // of the label, from the form's origin
    int column = 1;  // of the label; -c right-aligns it so that the value starts at column c
    int previous = 0;
    int next = 0;
    std::string label;  // drawn followed by ": "
    int width = 1;
    std::string value;
    std::string help;
    std::vector<std::string> choices;  // at most kMaxFieldChoices
    FieldListHook list_hook = nullptr;
    FieldEditHook edit_hook = nullptr;
    FieldCheck check = nullptr;

    // Worked out when the form opens.
    int value_column = 0;  // screen column of the value
    int mouse_area = 0;    // gadget over the value
};

// Button kinds.
constexpr int kButtonQuit = 1;
constexpr int kButtonGo = 2;
constexpr int kButtonList = 4;

// Returns false when it refuses to act (Esc then beeps).
using ButtonAction = bool (*)(Form& form);

struct FormButton {
    std::string caption;
    ButtonAction action = nullptr;
    int kind = 0;
    bool active_while_editing = false;
    int gadget = 0;
};

// Button styles.
constexpr int kButtonsDownRight = 1;  // stacked down the right side, three rows apart
constexpr int kButtonsAlongBottom = 3;
constexpr int kButtonsSecondRow = 4;  // right-aligned on the second row

constexpr int kFormCentred = -1;
constexpr int kMaxForms = 4;

struct Form {
    int flags = kFormActive;
    bool framed = true;
    std::string title;
    std::vector<FormField> fields;
    int active_count = 0;  // fields 0 to active_count - 1 are shown and reachable
    std::vector<FormButton> buttons;
    int button_style = kButtonsDownRight;
    int top = kFormCentred;  // the frame's top row; kFormCentred centres
    int height = 1;          // inside the frame
    int left = kFormCentred;
    int width = 1;
    int current = 0;
    void* owner = nullptr;  // for the screen's checks and actions

    // Set by the Quit action.
    bool cancelled = false;

    // While open.
    int slot = 0;
    int origin_row = 0;  // field rows and columns count from here
    int origin_col = 0;
    int window = 0;           // the frame's window; for an unframed form, the windows open below it
    int background = 0;       // save buffer of an unframed form
    int open_list = -1;       // field whose pick list is open
    int previous_active = 0;  // slot of the form active before this one
    bool editing = false;
    int pressed_button = -1;
    int clicked_field = -1;
    bool* done = nullptr;
};

// Places and draws the form and makes its buttons and mouse areas; with
// kFormActive it becomes the active form. Returns its slot, 0 when kMaxForms
// are open or the window cannot be opened.
// A field whose form links its `count` fields in one ring in order: previous
// and next are the neighbours of `index`.
FormField ring_field(int index, int count, int row, int column, std::string label, int width,
                     std::string value, std::string help, FieldCheck check);

int open_form(Form& form);
// Takes keys until `done` is set (by a button's action or a check).
void run_form(int slot, bool& done);
// Removes the buttons and mouse areas, restores the background and gives the
// previously active form its buttons back.
void close_form(int slot);

Form* form_in_slot(int slot);

// Moves the cursor to a field; false when the current field's leaving check
// refused.
bool form_move_to(Form& form, int field);
void form_redraw_field(Form& form, int field);
void form_redraw(Form& form);
// Shows or hides trailing fields.
void form_set_active_count(Form& form, int count);
// Replaces the current field's value, runs its check and on acceptance
// moves to the next field.
void form_paste(Form& form, const std::string& text);

// Ends the edit under way as a button pressed meanwhile does: the text typed
// goes to the field's check.
void form_finish_edit();

// Sets the completion flag of the form that runs.
void form_complete(Form& form);
// The stock Quit action: completes the form and marks it cancelled.
bool form_quit(Form& form);

// A field is reachable when it is active and within the active count.
bool field_reachable(const Form& form, int field);

}  // namespace velkor
