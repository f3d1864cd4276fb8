#pragma once

#include <string>
#include <vector>

#include "statements/statement.h"

namespace velkor {

// Reads the statement files named: OFX and QFX by their content, anything
// else as CSV by the rules file `rules_path`. False with `fault` naming the
// file (and the line) that does not read.
bool read_statement_files(const std::vector<std::string>& paths, const std::string& rules_path,
                          std::vector<Statement>& statements, std::string& fault);

}  // namespace velkor
