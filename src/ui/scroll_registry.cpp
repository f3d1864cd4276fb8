/*
 * Remembers boxes on the screen, so that they can be drawn again when a window over them closes,
 * and which one takes the keys. The table holds plain pointers, so a box must be dropped before it
 * is destroyed or moved. Active boxes form a chain: registering one switches the former current
 * box off, and dropping it while current switches that one on again.
 */
#include "ui/scroll_registry.h"

#include <array>

#include "ui/save_buffers.h"
#include "ui/scroll_bar.h"
#include "ui/windows.h"

namespace velkor {

namespace {

struct Slot {
    ScrollBox* box = nullptr;
    ScrollBox* previous_current = nullptr;  // made current again when this box is dropped
    int windows_below = 0;                  // windows open when the box was registered
};

std::array<Slot, kScrollBoxSlots> slots;
ScrollBox* current = nullptr;

bool overlaps(const ScrollBox& box, int first_row, int last_row, int first_column,
              int last_column) {
    int bottom = box.top + box.visible + 1;
    int right = box.left + box.width + 1;
    return box.top <= last_row && bottom >= first_row && box.left <= last_column &&
           right >= first_column;
}

}  // namespace

int scroll_register(ScrollBox& box) {
    add_uncover_redraw(scroll_redraw_uncovered);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].box) continue;
        slots[i] = Slot{&box, nullptr, window_count()};
        if (box.active) {
            slots[i].previous_current = current;
            if (current) current->active = false;
            current = &box;
        }
        return static_cast<int>(i) + 1;
    }
    return 0;
}

void scroll_drop(ScrollBox& box) {
    for (Slot& slot : slots) {
        if (slot.box != &box) continue;
        if (current == &box) {
            current = slot.previous_current;
            if (current) current->active = true;
        }
        slot = Slot{};
    }
}

ScrollBox* current_scroll_box() { return current; }

void scroll_redraw_uncovered(int first_row, int last_row, int first_column, int last_column) {
    for (const Slot& slot : slots) {
        // A box registered with 2 windows open is skipped while a third is open. close_window
        // lowers the count before it restores the area, so closing that third window lets the box
        // through.
        if (!slot.box || slot.windows_below < window_count()) continue;
        ScrollBox& box = *slot.box;
        if (!overlaps(box, first_row, last_row, first_column, last_column)) continue;
        if (box.framed) {
            scroll_frame(box);
        } else if (box.draw_own_frame) {
            box.draw_own_frame(box);
        }
        scroll_draw(box);
        scroll_bar_draw(box);
    }
}

}  // namespace velkor
