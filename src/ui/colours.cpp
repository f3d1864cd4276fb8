/*
 * Keeps the attributes of the colour set in use and hands them out by role. apply_colour_set
 * copies one column of the table into a single shared state, and the other functions read only
 * from there. A new set therefore shows in whatever is drawn after it is applied.
 */
#include "ui/colours.h"

#include "ui/screen.h"

namespace velkor {

namespace {

// One row for each role, one column for each set. The high nibble is the background and the low
// nibble the foreground.
constexpr std::uint8_t kRoleTable[kRoleCount][kColourSetCount] = {
    {0x0f, 0x0e, 0x6e, 0x5e}, {0x0f, 0x04, 0x6e, 0x5e}, {0x70, 0x13, 0x17, 0x1d},
    {0x07, 0x0f, 0x6f, 0x50}, {0x07, 0x01, 0x61, 0x5f}, {0x0f, 0x0f, 0x6f, 0x5f},
    {0x7f, 0x1f, 0x1f, 0x1f}, {0x07, 0x0b, 0x6f, 0x5f}, {0x70, 0x1f, 0x1b, 0x1f},
    {0x70, 0x1c, 0x1c, 0x10}, {0x00, 0x10, 0x10, 0x10}, {0x07, 0x17, 0x6f, 0x5f},
    {0x0f, 0x1f, 0x61, 0x5f}, {0x0f, 0x0b, 0x6b, 0x51}, {0x07, 0x07, 0x67, 0x5f},
    {0x07, 0x1b, 0x6f, 0x5f}, {0x70, 0x1e, 0x1e, 0x1e}, {0x0f, 0x0c, 0x6e, 0x5e},
    {0x07, 0x1b, 0x1f, 0x1f}, {0x0f, 0x1e, 0x1e, 0x1e},
};

struct ColourState {
    int set = 0;
    std::uint8_t roles[kRoleCount] = {};
    std::uint8_t box_fill = 0;
    std::uint8_t cursor = 0;
};

ColourState& state() {
    // Roles start with the monochrome column, so drawing works before any set is applied; the box
    // fill and cursor attribute stay 0 until then.
    static ColourState colours = [] {
        ColourState initial;
        for (int r = 0; r < kRoleCount; ++r)
            initial.roles[r] = kRoleTable[r][0];
        return initial;
    }();
    return colours;
}

}  // namespace

std::uint8_t role_attr(int role) {
    if (role < 0 || role >= kRoleCount) return kMonoNormal;
    return state().roles[role];
}

void apply_colour_set(int set) {
    DisplayBackend* display = display_backend();
    // Corrected before it is stored, so current_colour_set gives the set really in use. Without a
    // display, only the range is checked.
    if (set < 0 || set >= kColourSetCount || (display && !display->has_colours())) set = 0;
    ColourState& colours = state();
    colours.set = set;
    for (int r = 0; r < kRoleCount; ++r)
        colours.roles[r] = kRoleTable[r][set];
    // The mask drops bit 7, the blink bit. In set 2 the normal role is 0x6f, which gives
    // background 6 and box fill 0x66.
    const int normal_bg = (colours.roles[role::Normal] >> 4) & 0x07;
    colours.box_fill = static_cast<std::uint8_t>(normal_bg << 4 | normal_bg);
    const int field_fg = colours.roles[role::Field] & 0x0f;
    const int current_fg = colours.roles[role::CurrentField] & 0x0f;
    // In set 1 the foregrounds of 0x1b and 0x1e combine to 0xbe.
    colours.cursor = static_cast<std::uint8_t>(field_fg << 4 | current_fg);
    if (display) display->set_background(colours.roles[role::Normal]);
}

int current_colour_set() { return state().set; }

std::uint8_t graphics_box_fill() { return state().box_fill; }

std::uint8_t cursor_attr() { return state().cursor; }

}  // namespace velkor
