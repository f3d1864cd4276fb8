/*
 * Runs the key loop of a scroll box until the caller's flag says it is done. Characters, Enter and
 * Esc go to the box's char_hook; other keys pass its key_hook first and then reach the built-in
 * movement, help and calculator. The hooks work on the same box, so they can change its mode
 * between two keys.
 */
#include "ui/calculator_hook.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/screen.h"
#include "ui/scroll_box.h"

namespace velkor {

namespace {

bool is_character_key(int key_class) {
    return key_class == key::Char || key_class == key::Enter || key_class == key::Esc;
}

// Moves to the next (step +1) or previous (-1) selectable column of the
// current line; beeps at the end.
void move_across(ScrollBox& box, int step) {
    // From column 2, with column 3 not selectable, a step of +1 lands on 4. Without a selectable
    // hook every column will do.
    for (int column = box.column + step; column >= 1 && column <= scroll_column_count(box);
         column += step) {
        if (!box.selectable || box.selectable(box, box.line, column)) {
            scroll_set_current(box, box.line, column);
            return;
        }
    }
    beep();
}

void show_help(const ScrollBox& box) {
    if (box.help.empty()) return beep();
    option_notice(box.help);
}

void handle_key(ScrollBox& box, int key_class) {
    // False from the hook means the key is used up: nothing below runs, not even the beep.
    if (box.key_hook && !box.key_hook(box, key_class)) return;
    bool cells = box.mode == ScrollMode::Cell;
    switch (key_class) {
        case key::Button:
            return;  // the button's callback has acted
        case key::Help:
            show_help(box);
            return;
        case key::F2:
            run_calculator();
            return;
        case key::Up:
        case key::Down:
            scroll_move(box, key_class);
            return;
        case key::Tab:
        case key::Right:
            if (cells) return move_across(box, 1);
            break;
        case key::ShiftTab:
        case key::Left:
            if (cells) return move_across(box, -1);
            break;
        case key::PgUp:
        case key::PgDn:
        case key::Home:
        case key::End:
            if (!cells) {
                scroll_move(box, key_class);
                return;
            }
            break;
    }
    beep();
}

}  // namespace

int scroll_run(ScrollBox& box, bool& done) {
    // The address goes into the box so that code given only the box can end the loop. The flag is
    // not cleared here: if it is already true, no key is read.
    box.done = &done;
    ScrollMode shown_mode = box.mode;
    while (!done) {
        Key key = get_scrolling_key(true);
        if (is_character_key(key.key_class)) {
            if (!box.char_hook) {
                beep();
            } else {
                box.char_hook(box, key.key_class, static_cast<char>(key.ch));
            }
        } else {
            handle_key(box, key.key_class);
        }
        // Compared after each key, so a mode switched by a hook shows before the next key is read.
        if (box.mode != shown_mode) {
            shown_mode = box.mode;
            scroll_draw(box);
        }
    }
    return box.result;
}

}  // namespace velkor
