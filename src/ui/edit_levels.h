#pragma once

#include <string>
#include <string_view>

namespace velkor {

// One active field editor. Editors nest (a field opens the calculator, whose
// expression field opens a paste list); only the innermost level takes keys
// and pastes.
struct EditLevel {
    std::string text;
    int cursor = 0;  // from 0, at most the text's length
    int row = 1;     // screen position of the field's first cell
    int column = 1;
    int width = 0;           // most characters the field holds
    int attr = 0;            // attribute of the field once touched
    bool untouched = false;  // the first typed character replaces the text
    int button = 0;          // invisible gadget covering the field, 0 for none
    int mark_start = 0;      // marked region [mark_start, mark_end)
    int mark_end = 0;

    bool has_mark() const { return mark_end > mark_start; }
    void unmark() { mark_start = mark_end = 0; }
};

constexpr int kMaxEditLevels = 4;

// Makes a new innermost level; with four active already, reports the internal
// error and returns false.
bool push_edit_level();
// Drops the innermost level; reports the internal error when there is none.
void pop_edit_level();
// The innermost level, nullptr when no editor is active.
EditLevel* innermost_edit_level();
int edit_level_count();

// Draws the field of a level: its text padded to the width, with "_" and in
// the current-field role while untouched, the marked region in the cursor
// colour, and places the cursor.
void draw_field(const EditLevel& level);

// What the innermost editor holds.
struct FieldState {
    std::string text;
    int cursor = 0;
    int width = 0;
    int marked = 0;  // length of the marked region
};
// Fills `state` from the innermost level, redrawing its field first when
// `refresh` is set; false when no editor is active.
bool current_field(bool refresh, FieldState& state);

// How paste_into_field places its text.
constexpr int kPasteReplace = 1;
constexpr int kPasteAppend = 2;
constexpr int kPasteInsert = 3;
// Given as the key, pastes without redrawing the field and queues nothing.
constexpr int kPasteNoRedraw = 5;

// Pastes `text` into the innermost field, cut so that the field never exceeds
// its width, and pushes `key` (0 for none) at the front of the key queue.
void paste_into_field(int mode, std::string_view text, int key);

}  // namespace velkor
