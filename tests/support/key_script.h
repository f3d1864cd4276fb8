/*
 * Appends keystrokes to one list, with each method returning the script itself so that calls can
 * be chained.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/keystrokes.h"
#include "support/screen_harness.h"

namespace velkor {

// Keystrokes for ScreenAtWaits, built in the order the program waits for them.
struct KeyScript {
    std::vector<Keystroke> strokes;

    KeyScript& type(std::string_view text) {
        // The cast keeps bytes above 127 from becoming negative where char is signed.
        for (char c : text)
            strokes.push_back(keystroke_for_char(static_cast<unsigned char>(c)));
        return *this;
    }
    KeyScript& alt(char letter) {
        strokes.push_back(alt_keystroke_for_char(letter));
        return *this;
    }
    // A count of zero or less adds nothing.
    KeyScript& press(int key_class, int times = 1) {
        for (int i = 0; i < times; ++i)
            strokes.push_back(testing::keystroke_for_class(key_class));
        return *this;
    }
};

}  // namespace velkor
