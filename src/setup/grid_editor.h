#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/scroll_box.h"

namespace velkor {

// The frame shared by the account and category editors: two heading lines,
// a scroll box of cells with a footer, and the "Delete", "Insert" and "Quit"
// buttons below it. The owner says what each cell shows and what Enter or a
// typed character (edit), Del, Ins and F1 do; Esc and "Quit" end the run.

struct GridEditor;
using GridCellText = std::string (*)(GridEditor& grid, int line, int column);
using GridLineTitle = std::string (*)(GridEditor& grid, int line);  // empty: a line of cells
using GridSelectable = bool (*)(GridEditor& grid, int line, int column);
using GridEdit = void (*)(GridEditor& grid, char first);  // first: the typed character, or 0
using GridAction = void (*)(GridEditor& grid);
using GridHelp = std::string_view (*)(GridEditor& grid);

struct GridLayout {
    int top = 1;     // first screen row of the headings
    int height = 0;  // screen rows in all, buttons included
    int left = 1;    // the frame's left column
    int width = 0;   // columns inside the frame
    int columns = 0;
    std::array<int, kMaxScrollColumns + 1> column_at{};  // first column of each cell, from 1
    std::array<int, kMaxScrollColumns + 1> widths{};
    std::array<std::string_view, 2> headings;
    std::string_view no_room;  // said when the area under the editor cannot be saved
};

struct GridEditor {
    ScrollBox box;
    GridLayout layout;
    GridCellText cell_text = nullptr;
    GridLineTitle line_title = nullptr;   // absent: every line holds cells
    GridSelectable selectable = nullptr;  // absent: every cell can be selected
    GridEdit edit = nullptr;
    GridAction insert = nullptr;
    GridAction remove = nullptr;
    GridHelp help = nullptr;
    void* owner = nullptr;
    int saved_area = 0;
    std::array<int, 3> buttons{};
};

// Draws the editor, saving the area under it first with `save_screen`. False
// (after the no-room message) when the area cannot be saved.
bool grid_open(GridEditor& grid, int lines, bool save_screen);
// Takes keys until Esc or "Quit".
void grid_run(GridEditor& grid);
// Removes the buttons and puts back the saved area.
void grid_close(GridEditor& grid);

// The number of lines changed: the box is drawn again with the cursor on
// `line`, `column`.
void grid_relayout(GridEditor& grid, int lines, int line, int column);
void grid_set_footer(GridEditor& grid, std::string_view text);

// Edits the current cell in place with `prompt` on the status row; `first`
// (when not 0) is typed into it first, replacing the shown text. True when
// the edit was accepted, with the text in `result`.
struct CellInput {
    std::string initial;
    int width = 1;
    bool text_field = true;
    std::string_view prompt;
};
bool grid_edit_cell(GridEditor& grid, char first, const CellInput& input, std::string& result);

// Asks for the position to exchange the current entry with, from 1 to
// `highest`. Answers it, or 0 when the edit was left or the number is out of
// range (reported).
int grid_edit_swap_target(GridEditor& grid, char first, int position, int highest,
                          std::string_view prompt);

// A "Yes" or "No" cell: the first character of the trimmed answer decides,
// anything else is reported and changes nothing. True when `flag` changed.
bool grid_edit_yes_no(GridEditor& grid, char first, bool& flag);
std::string yes_no_text(bool value);  // "Yes" or "No "

}  // namespace velkor
