#pragma once

#include <string>
#include <string_view>

#include "cli/command_options.h"
#include "cli/private_register.h"

namespace velkor {

// What the commands of the command line share: their exit statuses, their
// error lines, the loading of the register and the writing of the result.

constexpr int kExitDone = 0;
constexpr int kExitFound = 1;  // check: validation would repair; list: nothing matched
constexpr int kExitFailed = 2;

// "velkor: <text>" on standard error; answers kExitFailed.
int command_error(std::string_view text);

// The register the command names: its one DIR operand (a directory or the
// register file itself), else the register location of VELKOR.CFG in the
// current directory. With `validated`, the private copy is validated as
// `velkor check` does, so that the figures are the rebuilt ones. False after
// the reason went to standard error.
bool load_command_register(PrivateRegister& reg, const std::string& operand, bool validated);

// The command's single optional operand, DIR; false after an error line
// when more were given.
bool register_operand(const CommandWords& words, std::size_t first, std::string& operand);

// Writes the result to the file of -o/--output, or to standard output for
// none or "-"; never over the register itself.
int write_command_result(const std::string& text, const CommandWords& words,
                         const PrivateRegister& reg);

// A printout's text (code page 437, line by line) in UTF-8, as the other
// commands write the register's texts.
std::string printout_text(const std::string& cp437);

// The reports the register core made since the register was loaded, each as
// an error line; they are cleared.
void pass_on_reports(PrivateRegister& reg);

}  // namespace velkor
