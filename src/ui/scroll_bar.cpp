/*
 * Draws scroll bars beside scroll boxes and turns clicks on them into scrolling. Each bar takes a
 * slot in a fixed table and owns three gadgets: two arrows and the track between them. A click is
 * traced from its gadget to the bar and its box, and scroll_to then moves the box. The thumb is
 * placed from the box's first line, and scroll_bar_follow moves it when that line changes.
 */
#include "ui/scroll_bar.h"

#include <algorithm>
#include <array>

#include "ui/colours.h"
#include "ui/gadgets.h"
#include "ui/screen.h"

namespace velkor {

namespace {

struct Bar {
    // Null marks a free slot. The address is kept, so a box must not move or be destroyed while it
    // has a bar.
    ScrollBox* box = nullptr;
    int row = 0;
    int height = 0;
    int column = 0;
    int up_gadget = 0;
    int thumb_gadget = 0;
    int down_gadget = 0;
    int thumb_row = 0;  // where the thumb is drawn, 0 before the first drawing
};

std::array<Bar, kScrollBarSlots> bars;

constexpr char kUpArrow = '\x1E';
constexpr char kDownArrow = '\x1F';
constexpr char kTrack = '\xB0';
constexpr char kThumb = '\xDB';

Bar* bar_of(const ScrollBox& box) {
    if (box.bar < 1 || box.bar > kScrollBarSlots) return nullptr;
    Bar& bar = bars[box.bar - 1];
    // The address is compared as well as the number, so a copy of a box, which carries the same
    // number, does not act on the original's bar.
    return bar.box == &box ? &bar : nullptr;
}

Bar* bar_with_gadget(int gadget) {
    for (Bar& bar : bars) {
        // Free slots are skipped because their gadget numbers are all 0.
        if (bar.box &&
            (bar.up_gadget == gadget || bar.thumb_gadget == gadget || bar.down_gadget == gadget)) {
            return &bar;
        }
    }
    return nullptr;
}

int track_length(const Bar& bar) { return std::max(1, bar.height - 2); }

// With 100 lines and 10 visible the last possible first line is 91; a text that fits gives 1.
int highest_first(const ScrollBox& box) { return std::max(1, box.lines - box.visible + 1); }

int thumb_row(const Bar& bar) {
    const ScrollBox& box = *bar.box;
    int span = highest_first(box) - 1;
    int place =
        span == 0 ? 0
                  : (std::min(box.first, highest_first(box)) - 1) * (track_length(bar) - 1) / span;
    return bar.row + 1 + place;
}

void draw_thumb(Bar& bar) {
    int attr = role_attr(role::Frame);
    // The old place is turned back into track first, or two thumbs would show.
    if (bar.thumb_row != 0) put_char(bar.thumb_row, bar.column, attr, kTrack);
    bar.thumb_row = thumb_row(bar);
    put_char(bar.thumb_row, bar.column, attr, kThumb);
}

bool arrow_pressed(const GadgetHit& hit) {
    Bar* bar = bar_with_gadget(hit.gadget);
    if (!bar) return false;
    ScrollBox& box = *bar->box;
    int before = box.first;
    int step = std::max(1, box.paging_step);
    scroll_to(box, box.first + (hit.gadget == bar->up_gadget ? -step : step));
    // False when the box was already at its end and did not move.
    return box.first != before;
}

bool track_pressed(const GadgetHit& hit) {
    Bar* bar = bar_with_gadget(hit.gadget);
    if (!bar) return false;
    ScrollBox& box = *bar->box;
    int span = highest_first(box) - 1;
    int length = track_length(*bar);
    int first = length <= 1 ? 1 : 1 + (hit.from_top * span + (length - 1) / 2) / (length - 1);
    scroll_to(box, first);
    return true;
}

}  // namespace

int scroll_bar_add(ScrollBox& box, int row, int height, int column) {
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (bars[i].box) continue;
        Bar& bar = bars[i];
        // Three rows are the least that hold two arrows and a track. The slot is filled first
        // because track_length reads the height from it.
        bar = Bar{&box, row, std::max(3, height), column};
        int flags = kGadgetActive | kGadgetNoFrame;
        bar.up_gadget = add_gadget(row, 1, column, 1, flags | kGadgetRepeat, arrow_pressed);
        bar.thumb_gadget = add_gadget(row + 1, track_length(bar), column, 1,
                                      flags | kGadgetImmediate, track_pressed);
        bar.down_gadget =
            add_gadget(row + bar.height - 1, 1, column, 1, flags | kGadgetRepeat, arrow_pressed);
        // Set before drawing, since scroll_bar_draw finds the bar through this number.
        box.bar = static_cast<int>(i) + 1;
        scroll_bar_draw(box);
        return box.bar;
    }
    return 0;
}

void scroll_bar_remove(ScrollBox& box) {
    Bar* bar = bar_of(box);
    if (!bar) return;
    for (int gadget : {bar->up_gadget, bar->thumb_gadget, bar->down_gadget}) {
        if (gadget) remove_gadget(gadget, false);
    }
    *bar = Bar{};
    box.bar = 0;
}

void scroll_bar_draw(const ScrollBox& box) {
    Bar* bar = bar_of(box);
    if (!bar) return;
    int attr = role_attr(role::Frame);
    put_char(bar->row, bar->column, attr, kUpArrow);
    for (int row = bar->row + 1; row < bar->row + bar->height - 1; ++row) {
        put_char(row, bar->column, attr, kTrack);
    }
    put_char(bar->row + bar->height - 1, bar->column, attr, kDownArrow);
    // The loop above has already painted over the old thumb, so draw_thumb is told that there is
    // none to erase.
    bar->thumb_row = 0;
    draw_thumb(*bar);
}

void scroll_bar_follow(const ScrollBox& box) {
    Bar* bar = bar_of(box);
    // Small scrolls often leave the thumb in its row, and then nothing is drawn.
    if (bar && bar->thumb_row != thumb_row(*bar)) draw_thumb(*bar);
}

}  // namespace velkor
