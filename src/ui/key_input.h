#pragma once

#include "platform/display.h"
#include "ui/keys.h"

namespace velkor {

// The input layer under get_key: the key queue and the events read from the
// display backend but not yet used.

void reset_key_input();

bool take_queued_key(Key& key);
bool key_queue_empty();
void clear_key_queue();

// The first keystroke among the events read, when there is one.
bool take_keystroke(Keystroke& keystroke);

// Waits until the display backend delivers an event. False when no input
// will ever come (a test's script has run out).
bool wait_for_input();

}  // namespace velkor
