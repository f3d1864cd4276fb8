/*
 * Gives each choice in turn a hot key that takes account of those already given.
 */
#include "ui/choice_keys.h"

#include <cctype>

#include "ui/hot_key.h"

namespace velkor {

ChoiceKeys choose_choice_keys(const std::vector<std::string>& texts) {
    ChoiceKeys result;
    for (const std::string& text : texts) {
        int place = hot_key_index(text, result.keys);
        result.places.push_back(place);
        // A choice without a key still adds a character, keeping keys and places index for index
        // with the texts.
        result.keys +=
            place < 0 ? kNoHotKey
                      : static_cast<char>(std::toupper(static_cast<unsigned char>(text[place])));
    }
    return result;
}

}  // namespace velkor
