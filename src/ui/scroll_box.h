#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ui/requests.h"

namespace velkor {

struct ScrollBox;

// Owner callbacks. Each gets the box, so an owner can keep its own data in
// `ScrollBox::owner`.
using ScrollKeyHook = bool (*)(ScrollBox& box, int key_class);  // true: the box still handles it
using ScrollCharHook = void (*)(ScrollBox& box, int key_class, char ch);  // characters, Enter, Esc
using ScrollCellDrawer = void (*)(ScrollBox& box, int line, int column, int row, int screen_column,
                                  int attr);
using ScrollLineDrawer = void (*)(ScrollBox& box, int line, int row, int screen_column, int attr);
using ScrollSelectable = bool (*)(ScrollBox& box, int line, int column);
using ScrollNextCell = bool (*)(ScrollBox& box, int key_class);  // true: wants the screen redrawn
using ScrollNotice = void (*)(ScrollBox& box, int old_first, int new_first);
using ScrollFrameDrawer = void (*)(ScrollBox& box);

enum class ScrollMode { Line, Cell };

constexpr int kMaxScrollColumns = 16;

// The page keys an owner may allow.
constexpr int kPermitAllPages =
    kRequestPreviousScreen | kRequestNextScreen | kRequestFirstScreen | kRequestLastScreen;

struct ScrollBox {
    int top = 0;    // the row above the first visible line (the frame's top line)
    int left = 0;   // the column left of the first cell (the frame's left side)
    int width = 0;  // columns inside the frame
    int visible = 1;
    int lines = 0;  // lines in all
    int first = 1;  // first visible line
    int line = 1;   // current line
    int column = 1;
    int columns = 1;
    std::array<int, kMaxScrollColumns + 1> column_at{};  // first screen column of each, from `left`
    int paging_step = 1;  // above 1: the first visible line is a multiple of it plus 1
    int permissions = 0;  // which page keys the owner allows
    bool active = false;
    bool notify_scroll = false;
    ScrollMode mode = ScrollMode::Line;

    ScrollKeyHook key_hook = nullptr;
    ScrollCharHook char_hook = nullptr;
    ScrollCellDrawer draw_cell = nullptr;
    ScrollLineDrawer draw_line = nullptr;   // used instead of draw_cell when given
    ScrollSelectable selectable = nullptr;  // absent: every cell can be selected
    ScrollNextCell next_cell = nullptr;     // absent: the built-in Up and Down
    ScrollNotice on_scroll = nullptr;

    int bar = 0;  // the scroll bar's number, 0 for none
    std::string title;
    std::string footer;
    std::string help;  // shown on F1
    bool framed = true;
    ScrollFrameDrawer draw_own_frame = nullptr;  // the frame of a box not framed itself

    bool* done = nullptr;  // set by the owner's callbacks to end scroll_run
    int result = 0;        // the owner's result, returned by scroll_run
    void* owner = nullptr;
};

void scroll_draw(ScrollBox& box);
void scroll_draw_line(ScrollBox& box, int line);
void scroll_to(ScrollBox& box, int first);
bool scroll_move(ScrollBox& box, int key_class);
void scroll_set_current(ScrollBox& box, int line, int column);
void scroll_cell_position(ScrollBox& box, int& row, int& column);
void scroll_frame(ScrollBox& box);
void scroll_set_footer(ScrollBox& box, std::string_view text);
int scroll_run(ScrollBox& box, bool& done);

// The columns the box can address (at most kMaxScrollColumns).
int scroll_column_count(const ScrollBox& box);

// The cell colour, and the colour of the current cell.
int scroll_cell_attr();
int scroll_current_attr();

}  // namespace velkor
