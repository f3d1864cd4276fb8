#pragma once

// The window in the list area that shows a paste list (not for other callers).

#include <string>

#include "ui/pick_list.h"
#include "ui/scroll_box.h"

namespace velkor {

// The text of one cell of the list shown.
using ViewCellText = std::string (*)(int line, int column);

// What a paste list's window shows and where: its title, frame and cells.
struct PasteViewLayout {
    std::string title;
    std::string headings;  // a line under the title, or empty
    int left = 1;          // the frame's left column
    int width = 80;        // frame included
    int lines = 0;
    int columns = 1;
    int cell_width = 78;
    ViewCellText text = nullptr;
};

// Opens the window, draws the lines from `first` with the highlight on
// line `row`, cell `column`, and leaves it on the screen.
void open_paste_view(const PasteViewLayout& view, int first, int row, int column);
// The box of the view now open (for its key loop in paste mode).
ScrollBox& paste_view_box();
void move_view_highlight(int row, int column);
void redraw_view_cell(int row, int column);
// An Accounts or Categories pick list shown for viewing at its remembered place.
void show_pick_view(PickList& list);

}  // namespace velkor
