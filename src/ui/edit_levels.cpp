/*
 * Keeps the active field editors as a fixed stack in one shared static. Each successful push needs
 * its pop, and reading or pasting touches only the top level. Code that holds no editor of its own
 * can thus still reach the field the user is in.
 */
#include "ui/edit_levels.h"

#include <algorithm>
#include <array>

#include "context/messages.h"
#include "ui/keys.h"

namespace velkor {

namespace {

struct EditLevelStack {
    std::array<EditLevel, kMaxEditLevels> levels;
    int count = 0;
};

EditLevelStack& stack() {
    static EditLevelStack s;
    return s;
}

}  // namespace

bool push_edit_level() {
    EditLevelStack& s = stack();
    if (s.count >= kMaxEditLevels) {
        report_internal_error("Too many edit levels.");
        return false;
    }
    // Popping only lowers the count, so the slot may hold an earlier editor's text and marks; a
    // fresh level clears them.
    s.levels[s.count++] = EditLevel{};
    return true;
}

void pop_edit_level() {
    EditLevelStack& s = stack();
    if (s.count <= 0) {
        report_internal_error("Attempting to restore bad edit level.");
        return;
    }
    --s.count;
}

// The pointer leads into the stack's own array. After a pop and another push, the same address
// belongs to a different editor.
EditLevel* innermost_edit_level() {
    EditLevelStack& s = stack();
    return s.count > 0 ? &s.levels[s.count - 1] : nullptr;
}

int edit_level_count() { return stack().count; }

bool current_field(bool refresh, FieldState& state) {
    const EditLevel* level = innermost_edit_level();
    // Without an editor, `state` is left as the caller passed it.
    if (!level) return false;
    if (refresh) draw_field(*level);
    state.text = level->text;
    state.cursor = level->cursor;
    state.width = level->width;
    state.marked = level->mark_end - level->mark_start;
    return true;
}

void paste_into_field(int mode, std::string_view text, int key) {
    EditLevel* level = innermost_edit_level();
    if (!level) {
        report_internal_error("Trying to paste: " + std::string(text) +
                              ". edit level = " + std::to_string(edit_level_count()));
        return;
    }
    // An untouched field gives up its text to a paste as it does to the first typed character,
    // whatever the mode.
    if (level->untouched) {
        level->untouched = false;
        level->text.clear();
        level->cursor = 0;
    }
    // Only the mark goes, not the marked text; its offsets would no longer fit once text is
    // inserted.
    level->unmark();
    if (mode == kPasteReplace) {
        level->text.clear();
        level->cursor = 0;
    } else if (mode == kPasteAppend) {
        level->cursor = static_cast<int>(level->text.size());
    }
    // With width 10 and 7 characters held, room is 3 and "12345" goes in as "123". The lower bound
    // of 0 matters because a negative room would turn into a huge size_t and let the whole text
    // through.
    int room = std::max(0, level->width - static_cast<int>(level->text.size()));
    std::string_view piece = text.substr(0, static_cast<size_t>(room));
    level->text.insert(static_cast<size_t>(level->cursor), piece);
    level->cursor += static_cast<int>(piece.size());
    if (key == kPasteNoRedraw) return;
    draw_field(*level);
    if (key != 0) push_key(key, 0);
}

}  // namespace velkor
