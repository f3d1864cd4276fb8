/*
 * Keeps waiting keys in one deque, created on first use, which the functions here share; the front
 * is the next key out, so queue_key feeds the far end and push_key jumps ahead.
 */
#include <deque>

#include "ui/key_input.h"
#include "ui/screen.h"

namespace velkor {

namespace {

std::deque<Key>& queue() {
    static std::deque<Key> keys;
    return keys;
}

}  // namespace

void queue_key(int key_class, int ch) {
    if (key_class == 0 && ch == 0) return;
    if (static_cast<int>(queue().size()) >= kKeyQueueSize) {
        queue().pop_front();
        beep();
    }
    queue().push_back(Key{key_class, ch});
}

void push_key(int key_class, int ch) {
    if (static_cast<int>(queue().size()) >= kKeyQueueSize) {
        beep();
        return;
    }
    queue().push_front(Key{key_class, ch});
}

// Leaves `key` untouched when the queue is empty.
bool take_queued_key(Key& key) {
    if (queue().empty()) return false;
    key = queue().front();
    queue().pop_front();
    return true;
}

bool key_queue_empty() { return queue().empty(); }

void clear_key_queue() { queue().clear(); }

}  // namespace velkor
