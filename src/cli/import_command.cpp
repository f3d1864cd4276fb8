/*
 * Imports statement files into the register and reports the outcome as journal text, counts and
 * balances. The statements are read first; then, with a register open, prepare decides what each
 * line becomes, file_imports files the new lines and notes their identities, and report_text
 * describes the result. The dry run and the real run share these steps and differ in the register
 * they work on and in whether anything is kept. The steps share the loaded register behind
 * ledger() and one ImportedIdentities, so a register must be open before prepare, and the report
 * must follow the filing.
 */
#include "cli/import_command.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "cli/command_run.h"
#include "cli/journal_export.h"
#include "cli/journal_transactions.h"
#include "cli/printable_text.h"
#include "cli/register_check.h"
#include "cli/register_entries.h"
#include "cli/statement_files.h"
#include "context/preferences.h"
#include "register/ledger.h"
#include "register/register_validation.h"
#include "register/wholesale_change.h"
#include "settings/preference_file.h"
#include "statements/imported_identities.h"
#include "statements/statement_filing.h"
#include "values/text.h"

namespace velkor {

const char* const kImportUsage =
    "Usage: velkor import [--account NAME] [--rules FILE] [--dry-run] [--dir DIR] FILE...\n"
    "  Files the lines of bank and card statements (OFX, QFX, or CSV read by\n"
    "  the rules FILE) that the register does not hold yet, unconfirmed, in one\n"
    "  change. A line imported before, or matching a line already in the\n"
    "  register, is not added again.\n"
    "  --account NAME  the register account of the statements\n"
    "  --rules FILE    how the CSV statements read; its account and 'if'\n"
    "                  lines apply to OFX and QFX statements too\n"
    "  --dry-run       print what would be added and matched; change nothing\n"
    "  --dir DIR       the register's directory or the register file itself\n";

namespace {

// One statement on its way into the register.
struct StatementImport {
    Statement statement;
    int account = 0;
    // In the order in which `lines` was made from them; decisions_text relies on that to pair the
    // two.
    std::vector<LineDecision> decisions;
    std::vector<XactLine> lines;  // what the added lines become
};

// One tally runs over all statements of an import, so the report ends with a single line of
// counts.
struct ImportCounts {
    int added = 0;
    int matched = 0;
    int known = 0;
    int before_year = 0;
    int after_year = 0;
};

std::string line_summary(const StatementLine& line) {
    return "statement line " + std::to_string(line.source_line) + " (" + iso_date(line.date) + " " +
           line.payee + " " + decimal_amount(line.amount) + ")";
}

// Wraps loose lines in an entry so that they print exactly as the journal export would print them.
// `lines` must not be empty, as the comment is attached to the first one.
std::string journal_of(const std::vector<XactLine>& lines, const std::string& comment) {
    RegisterEntry entry;
    entry.lines = lines;
    entry.comments.assign(lines.size(), "");
    entry.comments[0] = comment;
    std::string out;
    write_transaction(entry_transaction(entry), out);
    return out;
}

std::string candidates_text(const std::vector<Xact>& candidates) {
    std::string out;
    for (const Xact& x : candidates)
        out += (out.empty() ? "" : " and ") + iso_date(x.date) + " " + trim(utf8_text(x.payee)) +
               " " + decimal_amount(x.amount);
    return out;
}

// What the statement's lines do, as journal transactions and comments.
// The register's entries by the record number of each of their lines.
using EntryOfRecord = std::map<int, const RegisterEntry*>;

// The map points into `entries`, which must outlive it and must not be resized meanwhile. Each
// line of a split or transfer leads to the same entry, so a match on any part finds the whole.
EntryOfRecord entries_by_record(const std::vector<RegisterEntry>& entries) {
    EntryOfRecord found;
    for (const RegisterEntry& entry : entries)
        for (const XactLine& line : entry.lines)
            found[line.number] = &entry;
    return found;
}

std::string decisions_text(const StatementImport& import, const EntryOfRecord& entries,
                           ImportCounts& counts) {
    std::string out = "; " + import.statement.file + "\n";
    // Advances only on added lines, by one for a plain line and by two for a transfer, which has a
    // line at each end. Decisions of plain, known, transfer move it 0, 1, 1, 3.
    std::size_t next = 0;  // the next of import.lines
    for (const LineDecision& d : import.decisions) {
        switch (d.outcome) {
            case LineOutcome::Added: {
                ++counts.added;
                const std::size_t size = d.line->transfer.empty() ? 1 : 2;
                std::vector<XactLine> lines(import.lines.begin() + next,
                                            import.lines.begin() + next + size);
                next += size;
                std::string comment = "added from " + line_summary(*d.line);
                // Several register lines could be this same transaction, so the comment names them
                // and lets the user check for a duplicate.
                if (d.candidates.size() >= 2)
                    comment += "; not merged with any of " + candidates_text(d.candidates);
                out += journal_of(lines, comment);
                break;
            }
            case LineOutcome::Matched: {
                ++counts.matched;
                // The whole entry the line belongs to: a split with its
                // parts, a transfer with its other end.
                const auto entry = entries.find(d.candidates.front().number);
                // A matched record that is not among the exported entries stays counted, but there
                // is no transaction to print.
                if (entry == entries.end()) break;
                out += journal_of(entry->second->lines, "matches " + line_summary(*d.line));
                break;
            }
            // Lines imported before are counted without being listed, so that importing an
            // overlapping statement again keeps the report short.
            case LineOutcome::Known:
                ++counts.known;
                break;
            case LineOutcome::BeforeYear:
                ++counts.before_year;
                out += "; skipped " + line_summary(*d.line) + ": dated before the fiscal year\n";
                break;
            case LineOutcome::AfterYear:
                ++counts.after_year;
                out += "; skipped " + line_summary(*d.line) + ": dated after the fiscal year\n";
                break;
        }
    }
    return out;
}

std::string counts_text(const ImportCounts& counts) {
    std::string out = "added " + std::to_string(counts.added) + ", matched " +
                      std::to_string(counts.matched) + ", skipped " +
                      std::to_string(counts.known + counts.before_year + counts.after_year);
    std::string reasons;
    // Reasons with a zero count are left out. With 5 added, 2 matched, 3 known and 1 before the
    // year the line reads "added 5, matched 2, skipped 4 (3 imported before, 1 dated before the
    // fiscal year)".
    const auto reason = [&](int count, const char* text) {
        if (count > 0)
            reasons += (reasons.empty() ? "" : ", ") + std::to_string(count) + " " + text;
    };
    reason(counts.known, "imported before");
    reason(counts.before_year, "dated before the fiscal year");
    reason(counts.after_year, "dated after the fiscal year");
    return out + (reasons.empty() ? "" : " (" + reasons + ")") + "\n";
}

// The account's balance at the end of `date`: its balance now less what its
// lines dated later moved.
MoneySum balance_at(int account, DayDate date) {
    const Account& a = ledger().accounts[account];
    // Works backwards from today's figure: 500.00 now with a later payment of 40.00, signed
    // -40.00, gives 540.00. Lines dated on `date` itself stay in the balance.
    MoneySum balance = a.confirmed_balance + a.unconfirmed_deposit_sum - a.unconfirmed_payment_sum;
    for (const AccountLine& line : account_lines(account))
        if (line.xact.date > date) balance -= line.signed_amount;
    return balance;
}

std::string balance_text(const StatementImport& import) {
    const Statement& s = import.statement;
    // Without a closing balance in the statement there is nothing to compare. A difference is
    // reported but does not fail the import; 540.00 held against 550.00 stated reads as a
    // difference of -10.00.
    if (!s.closing_balance) return "";
    const MoneySum held = balance_at(import.account, s.closing_date);
    const std::string head = "balance of " +
                             trim(utf8_text(ledger().accounts[import.account].name)) + " on " +
                             iso_date(s.closing_date) + ": ";
    if (held == *s.closing_balance)
        return head + decimal_amount(held) + ", as the statement says\n";
    return head + decimal_amount(held) + ", the statement says " +
           decimal_amount(*s.closing_balance) + " (a difference of " +
           decimal_amount(held - *s.closing_balance) + ")\n";
}

// Says why the import cannot be made; false.
bool refused(const std::string& reason) {
    command_error(reason);
    return false;
}

// Reads, decides and prepares every statement against the loaded register;
// false after an error line.
bool prepare(const std::vector<Statement>& statements, const CommandWords& words,
             const ImportedIdentities& identities, std::vector<StatementImport>& imports) {
    // Gathers the new lines of all statements, because the room in the register has to suffice for
    // them together.
    std::vector<XactLine> all;
    std::map<int, std::set<std::string>> seen;  // identities taken by earlier statements
    for (const Statement& statement : statements) {
        StatementImport import{statement, 0, {}, {}};
        const std::string name = words.value("account", statement.account);
        if (name.empty())
            return refused(statement.file +
                           ": no account named: give --account or an account rule");
        import.account = account_named(name);
        if (import.account == 0)
            return refused(statement.file + ": no account " + name + " in the register");
        std::set<std::string>& known = seen[import.account];
        // The first statement of an account starts from the identities stored for it; later ones
        // find that set already extended with the lines of the statements before them.
        if (known.empty()) known = identities.of_account(import.account);
        imports.push_back(std::move(import));
        // The local `import` has been moved from, so the rest of the pass works on the stored
        // element. The reference holds until the next push_back.
        StatementImport& added = imports.back();
        added.decisions = decide_lines(added.statement, added.account, known);
        // Must come after decide_lines, or the statement's lines would meet their own identities.
        // A line found in two overlapping files for one account is thus new in the first and known
        // in the second.
        for (const StatementLine& line : added.statement.lines)
            known.insert(line.identity);
        std::string fault;
        if (!new_transactions(added.decisions, added.account, added.lines, fault))
            return refused(statement.file + ":" + fault);
        all.insert(all.end(), added.lines.begin(), added.lines.end());
    }
    std::string fault;
    // Checked before anything is filed, so a register without enough room is refused as a whole
    // rather than filled halfway.
    if (!room_for(all, fault)) return refused(fault + ": nothing imported");
    return true;
}

bool file_imports(std::vector<StatementImport>& imports, ImportedIdentities& identities) {
    for (StatementImport& import : imports) {
        // A failure here can leave earlier statements already filed, so the caller must not
        // complete the change after a false result.
        if (!file_new_transactions(import.lines)) return false;
        // Matched lines are remembered too, so the next import knows them by identity. Lines
        // outside the fiscal year are not, which leaves them open to a later import.
        for (const LineDecision& d : import.decisions)
            if (d.outcome == LineOutcome::Added || d.outcome == LineOutcome::Matched)
                identities.add(import.account, d.line->identity);
    }
    return true;
}

std::string report_text(const std::vector<StatementImport>& imports) {
    // Read after the filing, so that the entries include the new lines. The vector stays alive
    // here for as long as by_record points into it.
    const std::vector<RegisterEntry> entries = register_entries();
    const EntryOfRecord by_record = entries_by_record(entries);
    ImportCounts counts;
    std::string out;
    for (const StatementImport& import : imports)
        out += decisions_text(import, by_record, counts);
    out += counts_text(counts);
    for (const StatementImport& import : imports)
        out += balance_text(import);
    return out;
}

int print(const std::string& report) {
    const std::string text = printable_text(report);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Flushing here brings buffered output out before the exit code is chosen. Printing is the
    // last step of a run, so an error at this point does not undo a real import.
    return std::fflush(stdout) == 0 ? kExitDone : command_error("cannot write to standard output");
}

// The dry run files into the private copy, validated first as check does.
int dry_run(const std::vector<Statement>& statements, const CommandWords& words,
            const std::string& place) {
    PrivateRegister reg;
    std::string reason;
    if (!reg.open(place, reason)) return command_error(reason);
    check_register(reg);
    ImportedIdentities identities;
    if (!identities.read(reg.path(), reason)) return command_error(reason);
    std::vector<StatementImport> imports;
    // prepare has already printed its reason, so only the exit code is left to return.
    if (!prepare(statements, words, identities, imports)) return kExitFailed;
    // Filing into the copy lets the balances in the report include the new lines. The identities
    // change in memory alone, as this run never writes them.
    if (!file_imports(imports, identities)) return command_error("the lines could not be filed");
    return print(report_text(imports));
}

// The real import: validation and filing in a copy of the register that
// replaces it when complete; then the identities, written after the
// register so that a lost update shows as lines the register already holds.
int import_in_place(const std::vector<Statement>& statements, const CommandWords& words,
                    const std::string& place) {
    PrivateRegister reg;
    std::string reason;
    if (!reg.open_in_place(place, reason)) return command_error(reason);
    ImportedIdentities identities;
    if (!identities.read(reg.path(), reason)) return command_error(reason);
    WholesaleChange change;
    // The change must begin before the rebuild, so that the rebuild works inside it; if begin
    // fails, the rebuild is not attempted.
    if (!change.begin() || !rebuild_register(false)) {
        pass_on_reports(reg);
        return command_error("the register could not be copied: nothing imported");
    }
    std::vector<StatementImport> imports;
    if (!prepare(statements, words, identities, imports)) return kExitFailed;
    bool adding = false;
    for (const StatementImport& import : imports)
        adding = adding || !import.lines.empty();
    if (!file_imports(imports, identities)) {
        pass_on_reports(reg);
        return command_error("the register could not be written: nothing imported");
    }
    // Composed while the change is still open but printed at the very end, so a failed finish
    // never leaves a report of lines added.
    const std::string report = report_text(imports);
    // With nothing to add the register stays as it is, unvalidated too.
    if (!adding) {
        // This is the case when the lines were all matched, known or outside the year. The
        // identities are still written below, since matches may have added some.
        change.abandon();
    } else if (!change.finish("The import was not made.")) {
        pass_on_reports(reg);
        return command_error("the register could not be written: nothing imported");
    }
    reg.reports().clear();
    // A failure here is reported without changing the exit code, because the register itself is
    // already complete.
    if (!identities.write(reason))
        command_error(reason + "; the next import recognises the lines in the register");
    return print(report);
}

}  // namespace

int run_import_command(const CommandWords& words) {
    if (words.operands.empty()) return command_error("name the statement files to import");
    std::vector<Statement> statements;
    std::string fault;
    // The files are read before a register is opened, so an unreadable statement ends the command
    // with the register untouched.
    if (!read_statement_files(words.operands, words.value("rules"), statements, fault))
        return command_error(fault);
    // Has to precede the next line, which takes the register's usual location from the
    // preferences.
    load_preferences();
    const std::string place = words.value("dir", preferences().register_location);
    return words.has("dry-run") ? dry_run(statements, words, place)
                                : import_in_place(statements, words, place);
}

}  // namespace velkor
