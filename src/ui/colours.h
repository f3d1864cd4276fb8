#pragma once

#include <cstdint>

namespace velkor {

// The screen roles whose attributes come from the chosen colour set. Roles 2,
// 5, 6 and 16 are in the table but no drawing takes them.
namespace role {
enum : int {
    Highlight = 0,       // prompts, message and status lines, the default button
    BlinkHighlight = 1,  // blinking highlight (bit 7 is added by the user of it)
    TitleFrame = 3,      // title screen, outer frame
    TitleFrame2 = 4,     // title screen, second frame
    Normal = 7,          // screen background, plain text, boxes without their own colour
    Frame = 8,           // window frames and reverse elements (pressed button, highlight bar)
    Reserved = 9,
    Interior = 10,     // window interior
    TitleText = 11,    // title screen text
    TitleText2 = 12,   // title screen text, second colour
    TitleFrame3 = 13,  // title screen, third frame
    TrendPlot = 14,
    TitleHeading = 15,  // title screen, heading text
    HotKey = 17,        // hot-key letter of an active button
    Field = 18,         // input fields and grid cells
    CurrentField = 19,  // the current field or cell
};
}  // namespace role

constexpr int kRoleCount = 20;
constexpr int kColourSetCount = 4;  // 0 monochrome, 1 to 3 colour

// The attribute that drawing uses for a role, from the set applied last.
std::uint8_t role_attr(int role);

// Copies a colour set's column of the role table into the role attributes and
// derives the graphics box fill and the cursor attribute. A set outside 0 to
// 3 is taken as 0, and so is every set on a display without colours: the
// colour sets would draw the current field like all the others there. The
// display is told the background attribute.
void apply_colour_set(int set);
int current_colour_set();

// The background colour of the normal role in both nibbles.
std::uint8_t graphics_box_fill();
// Background from the field role's foreground, foreground from the current
// field role's.
std::uint8_t cursor_attr();

// Monochrome attribute values.
constexpr std::uint8_t kMonoNormal = 0x07;
constexpr std::uint8_t kMonoBright = 0x0f;
constexpr std::uint8_t kMonoReverse = 0x70;
constexpr std::uint8_t kMonoBlank = 0x00;

}  // namespace velkor
