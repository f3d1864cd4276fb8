/*
 * Decides whether the command line names a command or leaves the program to its screens, and runs
 * the command. One table ties each name to its function, its options and its help text, and both
 * the decision and the run look names up there. The words after the name are read against that
 * command's options before its function sees them. The commands defined here share one path: find
 * the register operand, load a private register, make a text from it and write that out. Their int
 * results are the exit codes of the program.
 */
#include "cli/subcommands.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "cli/command_options.h"
#include "cli/command_run.h"
#include "cli/csv_export.h"
#include "cli/import_command.h"
#include "cli/journal_export.h"
#include "cli/list_command.h"
#include "cli/register_check.h"
#include "cli/report_command.h"
#include "cli/summary_text.h"

namespace velkor {

namespace {

constexpr const char* kVersion = "4.01";

constexpr const char* kUsage =
    "Usage: velkor [G]\n"
    "       velkor check [DIR]\n"
    "       velkor export [--format journal|csv|postings] [-o FILE] [DIR]\n"
    "       velkor import [--account NAME] [--rules FILE] [--dry-run] [--dir DIR] FILE...\n"
    "       velkor list [options] [DIR]\n"
    "       velkor report cash-flow|categories [options] [DIR]\n"
    "       velkor summary [-o FILE] [DIR]\n"
    "  On a terminal, without a command VELKOR starts its screens; a first\n"
    "  argument containing the letter G asks for graphics mode.\n"
    "  check    validate the register without writing to it: exit 0 when\n"
    "           sound, 1 when validation would repair it, 2 when it cannot\n"
    "           be read\n"
    "  export   every transaction as a plain-text journal or as CSV\n"
    "  import   file the new lines of bank and card statements (OFX, QFX, CSV)\n"
    "  list     the transaction search and its listing\n"
    "  report   the printed cash-flow summary or the category summary\n"
    "  summary  the account summary as printed\n"
    "  DIR is the register's directory or the register file itself; it\n"
    "  defaults to the register file location of VELKOR.CFG.\n"
    "  'velkor COMMAND --help' shows the options of a command.\n"
    "  --help     show this text\n"
    "  --version  show the version number\n";

constexpr const char* kCheckUsage =
    "Usage: velkor check [-o FILE] [DIR]\n"
    "  Validates a private copy of the register and prints each finding and\n"
    "  each region validation would rewrite, then the transactions and\n"
    "  comments per month. Exit 0 when sound, 1 when validation would repair\n"
    "  it, 2 when it cannot be read.\n";

constexpr const char* kExportUsage =
    "Usage: velkor export [--format journal|csv|postings] [-o FILE] [DIR]\n"
    "  journal   a plain-text accounting journal in date order (the default)\n"
    "  csv       one row per register line\n"
    "  postings  CSV, one row per account posting with a signed amount\n";

constexpr const char* kSummaryUsage =
    "Usage: velkor summary [-o FILE] [DIR]\n"
    "  The account summary as printed, from the validated register.\n";

// The flag after the name tells whether the option takes a value: --output needs a FILE, whereas
// --dry-run stands alone. The tables below must agree with the usage texts, which are kept by
// hand.
constexpr CommandOption kOutput{"output", true, 'o'};
constexpr std::array<CommandOption, 1> kOutputOnly{kOutput};
constexpr std::array<CommandOption, 2> kExportOptions{{kOutput, {"format", true}}};
// Import's operands are the statement files, so the register's directory comes through --dir
// instead of an operand.
constexpr std::array<CommandOption, 4> kImportOptions{
    {{"account", true}, {"rules", true}, {"dry-run", false}, {"dir", true}}};
constexpr std::array<CommandOption, 14> kListOptions{{kOutput,
                                                      {"account", true},
                                                      {"income", true},
                                                      {"expense", true},
                                                      {"payee", true},
                                                      {"from", true},
                                                      {"to", true},
                                                      {"unconfirmed", false},
                                                      {"confirmation", true},
                                                      {"sort", true},
                                                      {"subtotals", true},
                                                      {"width", true},
                                                      {"balance", false},
                                                      {"all", false}}};
constexpr std::array<CommandOption, 6> kReportOptions{{kOutput,
                                                       {"kind", true},
                                                       {"style", true},
                                                       {"half", true},
                                                       {"period", true},
                                                       {"accounts", false}}};

// Compares the loaded copy with the file's former bytes through check_register, which does the
// validating itself; export and summary pass true to the load where this passes false.
int run_check(const CommandWords& words) {
    std::string operand;
    if (!register_operand(words, 0, operand)) return kExitFailed;
    PrivateRegister reg;
    if (!load_command_register(reg, operand, false)) return kExitFailed;
    const CheckFindings findings = check_register(reg);
    const int written = write_command_result(check_report(findings), words, reg);
    // A failed write outranks the findings, so that kExitFound always means the report was
    // written.
    if (written != kExitDone) return written;
    // A report without any repair is enough for kExitFound, while notes alone still give
    // kExitDone, as sound() ignores them.
    return findings.sound() ? kExitDone : kExitFound;
}

// The journal and the CSV are made from the register as validation leaves
// it, so that their figures are the ones the summaries show afterwards.
int run_export(const CommandWords& words) {
    // The format is settled before the register is loaded, so a mistyped one fails at once.
    const std::string format = words.value("format", "journal");
    if (format != "journal" && format != "csv" && format != "postings")
        return command_error("unknown format " + format + " (journal, csv or postings)");
    std::string operand;
    if (!register_operand(words, 0, operand)) return kExitFailed;
    PrivateRegister reg;
    if (!load_command_register(reg, operand, true)) return kExitFailed;
    // The check above let just three words through, so the last branch can only be the journal.
    // The two CSV makers take no argument and work on the register now loaded, which is why the
    // load must come first and `reg` must live until the text is made.
    const std::string text = format == "csv"        ? export_csv()
                             : format == "postings" ? export_postings_csv()
                                                    : export_journal(reg.path());
    return write_command_result(text, words, reg);
}

// summary_text takes no argument either and depends on the load just before it in the same way.
int run_summary(const CommandWords& words) {
    std::string operand;
    if (!register_operand(words, 0, operand)) return kExitFailed;
    PrivateRegister reg;
    if (!load_command_register(reg, operand, true)) return kExitFailed;
    return write_command_result(summary_text(), words, reg);
}

// A row of the command table. `options` is a view that owns nothing, so it must point at an array
// that lasts as long as the table, as the constants above do.
struct Command {
    std::string_view name;
    int (*run)(const CommandWords& words);
    std::span<const CommandOption> options;
    const char* usage;
};

// Const and not constexpr, because a usage text such as kReportUsage is only declared in its
// header and its value is no constant here. A new command needs a row here, a larger array size
// and a line in kUsage.
const std::array<Command, 6> kCommands{{
    {"check", run_check, kOutputOnly, kCheckUsage},
    {"export", run_export, kExportOptions, kExportUsage},
    {"import", run_import_command, kImportOptions, kImportUsage},
    {"list", run_list_command, kListOptions, kListUsage},
    {"report", run_report_command, kReportOptions, kReportUsage},
    {"summary", run_summary, kOutputOnly, kSummaryUsage},
}};

// The name must match in full and in case: neither "Check" nor "exp" finds a command. The null
// result is what both callers test.
const Command* command_named(std::string_view name) {
    for (const Command& command : kCommands)
        if (command.name == name) return &command;
    return nullptr;
}

// The screens read their keys from standard input and draw on standard
// output: both must be a terminal.
bool on_terminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

}  // namespace

// True sends the arguments to run_subcommand. With input or output redirected that holds whatever
// the arguments are, even none, so the screens are not started into a pipe. On a terminal just a
// command's name or a help or version option counts; `velkor G` gives false.
bool is_subcommand(int argc, char** argv) {
    if (!on_terminal()) return true;
    if (argc < 2 || !argv[1]) return false;
    const std::string_view first = argv[1];
    return command_named(first) || first == "--help" || first == "-h" || first == "--version";
}

// Returns the exit code. Help and version are answered before the table is searched, so they need
// neither a command nor a register.
int run_subcommand(int argc, char** argv) {
    // A missing argument becomes the empty word, which no command bears, so it ends in the usage
    // text below.
    const std::string_view first = argc >= 2 && argv[1] ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::fputs(kUsage, stdout);
        return kExitDone;
    }
    if (first == "--version") {
        std::printf("VELKOR %s\n", kVersion);
        return kExitDone;
    }
    const Command* command = command_named(first);
    // Here the usage goes to standard error and the exit code is a failure, unlike for --help, so
    // a script that reads the output does not take the text for a result.
    if (command == nullptr) {
        // No terminal to draw the screens on: a pipe gets no screen output.
        if (!first.empty()) command_error("unknown command " + std::string(first));
        std::fputs(kUsage, stderr);
        return kExitFailed;
    }
    CommandWords words;
    std::string fault;
    // A command was found, so argc is at least 2 and the subtraction cannot go below zero. `velkor
    // list --all DIR` has argc 4 and passes on the two words after "list".
    if (!read_command_words({argv + 2, static_cast<std::size_t>(argc - 2)}, command->options, words,
                            fault)) {
        command_error(fault);
        std::fprintf(stderr, "Try 'velkor %s --help'.\n", argv[1]);
        return kExitFailed;
    }
    // Tested before the command runs, so `velkor check --help` shows its text without opening a
    // register. A faulty option elsewhere on the line is reported first.
    if (words.help) {
        std::fputs(command->usage, stdout);
        return kExitDone;
    }
    return command->run(words);
}

}  // namespace velkor
