#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

// The options a command accepts: `--name VALUE` or `--name=VALUE` for one
// with a value, `--name` for a switch, and an optional one-letter form
// (`-o FILE`).
struct CommandOption {
    std::string_view name;  // without the leading "--"
    bool takes_value = false;
    char letter = 0;
};

// What the words after the command held.
struct CommandWords {
    std::map<std::string, std::string, std::less<>> values;  // switches hold ""
    std::vector<std::string> operands;                       // in order; "-" is one
    bool help = false;                                       // -h or --help

    bool has(std::string_view name) const { return values.find(name) != values.end(); }
    // The option's value, or `fallback` when it was not given.
    std::string value(std::string_view name, std::string_view fallback = {}) const;
};

// Reads `words` against the `known` options (-h and --help are always known); "--" ends
// the options. False with the fault for an unknown option, a value missing
// or given to a switch.
bool read_command_words(std::span<char* const> words, std::span<const CommandOption> known,
                        CommandWords& read, std::string& fault);

}  // namespace velkor
