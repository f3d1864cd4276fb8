#pragma once

#include <string>
#include <vector>

namespace velkor {

// The hot key of a choice that has none of its own.
constexpr char kNoHotKey = '~';

// The hot keys of a list of choices (menu items, option lines), each chosen
// by the button rule against the keys of the choices before it.
struct ChoiceKeys {
    std::string keys;         // one upper-case key per choice, kNoHotKey for none
    std::vector<int> places;  // where each key stands in its text, -1 for none
};

ChoiceKeys choose_choice_keys(const std::vector<std::string>& texts);

}  // namespace velkor
