/*
 * Reads bank and card statement files into one list of statements. The optional rules file is read
 * first, since its rules serve the files that follow. Each file is then loaded whole and its
 * content decides whether it goes through the OFX or the CSV reader. The first failure ends the
 * run, with `fault` carrying the text to show.
 */
#include "cli/statement_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "statements/csv_statement.h"
#include "statements/ofx_statement.h"

namespace velkor {

namespace {

// Statements are small; a file beyond this is no statement.
constexpr std::streamoff kLargestStatement = 64L * 1024 * 1024;

// Binary mode keeps the bytes as they are in the file, line ends included.
bool read_text(const std::string& path, std::string& text, std::string& fault) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fault = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    // The size is taken from the end position before any content is read, so an oversized file
    // never reaches memory. A failed tellg gives -1, which the test below also catches.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || size > kLargestStatement) {
        fault = path + " is no statement file (too large or unreadable)";
        return false;
    }
    // Without going back to the start, the copy below would find nothing left to read.
    in.seekg(0);
    std::ostringstream all;
    // An empty file sets the fail state of `all`, yet str() still gives an empty text, and that
    // counts as read.
    all << in.rdbuf();
    text = all.str();
    return true;
}

// An OFX file's statements, one per account, with the rules' account and
// categories.
bool read_ofx_file(const std::string& path, const std::string& text, const CsvRules& rules,
                   std::vector<Statement>& statements, std::string& fault) {
    // Collected apart from `statements`, so a file that fails partway adds none of its accounts to
    // the caller's list.
    std::vector<Statement> read;
    if (!read_ofx_statements(path, text, read, fault)) {
        fault = path + ":" + fault;
        return false;
    }
    for (Statement& statement : read) {
        statement.account = rules.account_for(statement.bank_account);
        for (StatementLine& line : statement.lines) {
            // A line whose payee fits no rule keeps the category and transfer it was read with.
            if (const CsvRule* rule = rules.rule_for(line.payee)) {
                line.category = rule->category;
                line.transfer = rule->transfer;
            }
        }
        statements.push_back(std::move(statement));
    }
    return true;
}

bool read_csv_file(const std::string& path, const std::string& text, const CsvRules& rules,
                   const std::string& rules_path, std::vector<Statement>& statements,
                   std::string& fault) {
    // OFX files can do without rules, so the rules file and its column names are demanded here,
    // once a CSV file actually turns up. Rules that name no columns therefore still serve a run of
    // OFX files alone.
    if (rules_path.empty()) {
        fault = path + ": a CSV statement needs --rules FILE";
        return false;
    }
    if (!rules.names_columns()) {
        fault = rules_path +
                ": the rules must name the date, the payee, and the amount or a debit and a "
                "credit column";
        return false;
    }
    Statement statement;
    statement.file = path;
    if (!read_csv_statement(text, rules, statement, fault)) {
        fault = path + ":" + fault;
        return false;
    }
    statements.push_back(std::move(statement));
    return true;
}

}  // namespace

// Adds the statements in the order of `paths`. When a later file fails, those of the earlier files
// remain in `statements`, so the caller has to go by the result and not by the list being empty.
bool read_statement_files(const std::vector<std::string>& paths, const std::string& rules_path,
                          std::vector<Statement>& statements, std::string& fault) {
    CsvRules rules;
    if (!rules_path.empty()) {
        std::string text;
        if (!read_text(rules_path, text, fault)) return false;
        if (!read_csv_rules(text, rules, fault)) {
            fault = rules_path + ":" + fault;
            return false;
        }
    }
    for (const std::string& path : paths) {
        std::string text;
        if (!read_text(path, text, fault)) return false;
        const bool read = looks_like_ofx(text)
                              ? read_ofx_file(path, text, rules, statements, fault)
                              : read_csv_file(path, text, rules, rules_path, statements, fault);
        if (!read) return false;
    }
    return true;
}

}  // namespace velkor
