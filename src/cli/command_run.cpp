/*
 * Holds the steps that commands share: finding and opening the register, writing the result and
 * reporting errors. Failures go through command_error, whose return value doubles as the exit
 * status, so a caller can report and return in one expression.
 */
#include "cli/command_run.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cli/printable_text.h"
#include "cli/register_check.h"
#include "cli/register_entries.h"
#include "context/preferences.h"
#include "settings/preference_file.h"

namespace velkor {

// What an error quotes (a path, an argument) may hold any bytes.
int command_error(std::string_view text) {
    std::fputs(printable_text("velkor: " + std::string(text) + "\n").c_str(), stderr);
    return kExitFailed;
}

bool load_command_register(PrivateRegister& reg, const std::string& operand, bool validated) {
    // Must come first, since the default register location is read from the preferences.
    load_preferences();
    const std::string place = operand.empty() ? preferences().register_location : operand;
    std::string reason;
    if (!reg.open(place, reason)) {
        command_error(reason);
        return false;
    }
    if (validated) check_register(reg);
    // Drops what loading and validation reported, so pass_on_reports prints only what came later.
    reg.reports().clear();
    return true;
}

bool register_operand(const CommandWords& words, std::size_t first, std::string& operand) {
    // `first` is the number of operands the command takes before DIR: with 1, two operands are
    // accepted and the second is DIR.
    if (words.operands.size() > first + 1) {
        command_error("only one directory or register file may be named");
        return false;
    }
    operand = words.operands.size() > first ? words.operands[first] : std::string();
    return true;
}

int write_command_result(const std::string& result, const CommandWords& words,
                         const PrivateRegister& reg) {
    const std::string text = printable_text(result);
    const std::string file = words.value("output");
    if (file.empty() || file == "-") {
        // The flush is tested as well, because a buffered write can fail only at that point.
        const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                             std::fflush(stdout) == 0;
        return written ? kExitDone : command_error("cannot write to standard output");
    }
    std::error_code no_match;
    // Has to precede the opening of the file, which empties it. If the output does not exist yet,
    // the comparison yields false through the error code instead of throwing, and writing goes
    // ahead.
    if (std::filesystem::equivalent(file, reg.path(), no_match))
        return command_error(file + " is the register itself: not overwritten");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test so that a failure to write out the last buffered bytes also counts.
    out.close();
    return out ? kExitDone : command_error("cannot write " + file);
}

void pass_on_reports(PrivateRegister& reg) {
    for (const std::string& text : reg.reports())
        command_error(text);
    reg.reports().clear();
}

std::string printout_text(const std::string& cp437) {
    std::string out;
    for (std::size_t at = 0; at < cp437.size();) {
        // Without a further newline, find returns npos and min turns it into the text's end.
        // Newlines are copied outside the conversion, and a last line without one gains none.
        const std::size_t end = std::min(cp437.find('\n', at), cp437.size());
        out += utf8_text(cp437.substr(at, end - at));
        if (end < cp437.size()) out += '\n';
        at = end + 1;
    }
    return out;
}

}  // namespace velkor
