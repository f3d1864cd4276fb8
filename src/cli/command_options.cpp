/*
 * Sorts a command's words into option values and operands, guided by a table of known options.
 * read_command_words makes one pass from left to right and stops at the first fault; what it had
 * read by then stays in the result. Commands afterwards look options up by their long name through
 * CommandWords.
 */
#include "cli/command_options.h"

#include <algorithm>

namespace velkor {

namespace {

// A non-zero letter searches by letter alone; zero searches by name.
const CommandOption* find_option(std::span<const CommandOption> known, std::string_view name,
                                 char letter) {
    const auto found = std::find_if(known.begin(), known.end(), [&](const CommandOption& option) {
        return letter != 0 ? option.letter == letter : option.name == name;
    });
    return found == known.end() ? nullptr : &*found;
}

}  // namespace

std::string CommandWords::value(std::string_view name, std::string_view fallback) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string(fallback) : found->second;
}

bool read_command_words(std::span<char* const> words, std::span<const CommandOption> known,
                        CommandWords& read, std::string& fault) {
    bool options_end = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (options_end || word == "-" || word.empty() || word[0] != '-') {
            read.operands.emplace_back(word);
            continue;
        }
        if (word == "--") {
            options_end = true;
            continue;
        }
        if (word == "-h" || word == "--help") {
            read.help = true;
            continue;
        }
        const bool long_form = word.starts_with("--");
        const std::size_t equals = word.find('=');
        // For "--output=x" the "=" is at 8, so six characters from position 2 give "output".
        const std::string_view name =
            long_form ? word.substr(2, equals == std::string_view::npos ? word.npos : equals - 2)
                      : word.substr(1);
        // One-letter options cannot be joined: "-ab" has a two-character name and is reported as
        // unknown.
        const CommandOption* option =
            long_form ? find_option(known, name, 0)
                      : (name.size() == 1 ? find_option(known, {}, name[0]) : nullptr);
        if (option == nullptr) {
            fault = "unknown option " + std::string(word);
            return false;
        }
        // Both forms are stored under the long name, so a later "-o" replaces an earlier
        // "--output".
        const std::string key(option->name);
        if (!option->takes_value) {
            if (long_form && equals != std::string_view::npos) {
                fault = "--" + key + " takes no value";
                return false;
            }
            read.values[key] = "";
        } else if (long_form && equals != std::string_view::npos) {
            read.values[key] = std::string(word.substr(equals + 1));
        } else if (i + 1 < words.size()) {
            // The next word is taken whatever it looks like, even "-" or one starting with a dash,
            // and the increment keeps it from being read again.
            read.values[key] = words[++i];
        } else {
            fault = "--" + key + " needs a value";
            return false;
        }
    }
    return true;
}

}  // namespace velkor
