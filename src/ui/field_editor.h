#pragma once

#include <optional>
#include <string>

namespace velkor {

// Options of edit_field.
constexpr int kEndWhenEmptied = 1;  // Backspace that empties the field ends the edit
constexpr int kPromptWindow = 2;    // the prompt titles a pop-up window around the field
// An empty text starts untouched too, its width marked out in the current-field
// colour: an edit on a highlighted empty cell then shows where it is.
constexpr int kMarkEmptyField = 4;

// Called with the class of every key that is not a plain character; true
// consumes the key.
using FieldKeyHook = bool (*)(int key_class);

// What to edit and how. Rows and columns are 1-based, relative to `window`
// when it is not 0.
struct FieldSpec {
    int options = 0;
    int window = 0;
    int row = 1;
    int column = 1;
    std::string prompt;  // written before the field; may be empty
    int prompt_attr = 0;
    std::string initial;       // shown untouched when not empty
    int cursor = 1;            // initial cursor position, from 1
    std::string default_text;  // used when there is no initial text
    // What cancel-and-restore puts back; the starting text when not given.
    std::optional<std::string> original;
    bool text_field = true;  // false: a numeric field
    int width = 1;
    int permissions = 0;  // request bits of ui/requests.h
    std::string allowed;  // characters accepted; empty for any
    std::string help;     // shown on the status row while editing
    FieldKeyHook key_hook = nullptr;
};

// Runs the field editor until the user accepts, backs up, escapes or makes a
// request. The text goes to `result` (and upper-cased to `upper` when given),
// the request code to `request`. Returns the cursor position plus 1.
int edit_field(const FieldSpec& field_spec, std::string& result, int& request,
               std::string* upper = nullptr);

// Makes `field_spec` edit `text` as already typed: cut to the width, in place,
// with the cursor just after its end. A field reopened on text the user
// typed before (a refused value) starts so on every path.
void edit_in_place(FieldSpec& field_spec, const std::string& text);

// edit_field on the screen, without prompt, window or key hook.
int edit_cell(int row, int column, const std::string& initial, int cursor,
              const std::string& default_text, bool text_field, int width, int permissions,
              const std::string& help, std::string& result, int& request);

// edit_field with a prompt. Text already in `buffer` (cut to the width) is
// edited in place with the cursor after it; otherwise `suggestion` is shown
// untouched with the cursor at the start. The result replaces `buffer`.
int prompt_field(int row, int column, const std::string& prompt, int prompt_attr,
                 const std::string& suggestion, std::string& buffer, bool text_field, int width,
                 int permissions, const std::string& help, FieldKeyHook key_hook, int& request);

}  // namespace velkor
