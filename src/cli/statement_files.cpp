#include "cli/statement_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "statements/csv_statement.h"

namespace velkor {

namespace {

// Statements are small; a file beyond this is no statement.
constexpr std::streamoff kLargestStatement = 64L * 1024 * 1024;

bool read_text(const std::string& path, std::string& text, std::string& fault) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fault = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kLargestStatement) {
        fault = path + " is no statement file (too large or unreadable)";
        return false;
    }
    in.seekg(0);
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

}  // namespace

bool read_statement_files(const std::vector<std::string>& paths, const std::string& rules_path,
                          std::vector<Statement>& statements, std::string& fault) {
    CsvRules rules;
    bool have_rules = false;
    if (!rules_path.empty()) {
        std::string text;
        if (!read_text(rules_path, text, fault)) return false;
        if (!read_csv_rules(text, rules, fault)) {
            fault = rules_path + ":" + fault;
            return false;
        }
        have_rules = true;
    }
    for (const std::string& path : paths) {
        std::string text;
        if (!read_text(path, text, fault)) return false;
        Statement statement;
        statement.file = path;
        if (!have_rules) {
            fault = path + ": a CSV statement needs --rules FILE";
            return false;
        }
        if (!read_csv_statement(text, rules, statement, fault)) {
            fault = path + ":" + fault;
            return false;
        }
        statements.push_back(std::move(statement));
    }
    return true;
}

}  // namespace velkor
