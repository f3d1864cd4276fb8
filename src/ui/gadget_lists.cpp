/*
 * Keeps a stack of snapshots recording which gadget slots were active and which was the default.
 * Saving pushes one and silences the whole table; restoring pops it and switches those slots back
 * on, so calls must pair last in, first out.
 */
#include <array>

#include "context/messages.h"
#include "ui/gadget_table.h"

namespace velkor {

namespace {

// One saved gadget list: the default gadget and which slots were active.
struct SavedList {
    int default_gadget = 0;
    std::array<bool, kGadgetSlots + 1> active{};
};

struct SavedLists {
    std::array<SavedList, kGadgetListLevels + 1> levels{};  // level 0 unused
    int current = 0;                                        // highest level in use
};

SavedLists& saved_lists() {
    static SavedLists lists;
    return lists;
}

}  // namespace

void reset_gadgets() {
    gadget_table() = GadgetTable{};
    saved_lists() = SavedLists{};
}

int save_gadget_list() {
    SavedLists& lists = saved_lists();
    // When full, the gadgets stay active, and restore_gadget_list rejects the 0.
    if (lists.current == kGadgetListLevels) return 0;
    SavedList& saved = lists.levels[static_cast<size_t>(++lists.current)];
    // Clears what an earlier save left at this level, since the loop skips free slots.
    saved = SavedList{};
    const GadgetTable& table = gadget_table();
    for (int n = 1; n <= kGadgetSlots; ++n) {
        const Gadget& g = table.slots[static_cast<size_t>(n)];
        if (!g.in_use) continue;
        saved.active[static_cast<size_t>(n)] = g.active;
        if (g.is_default && saved.default_gadget == 0) saved.default_gadget = n;
    }
    deactivate_gadget(-1);
    return lists.current;
}

void restore_gadget_list(int level) {
    SavedLists& lists = saved_lists();
    // With levels 1 and 2 saved, 1 is refused until 2 is restored.
    if (level < 1 || level != lists.current) {
        report_internal_error("Trying to reactivate bad gadget list.");
        return;
    }
    const SavedList& saved = lists.levels[static_cast<size_t>(level)];
    --lists.current;
    for (int n = 1; n <= kGadgetSlots; ++n)
        if (saved.active[static_cast<size_t>(n)]) activate_gadget(n);
    // Without a saved default, the present one is left alone.
    if (saved.default_gadget != 0) set_default_gadget(saved.default_gadget);
}

}  // namespace velkor
