#include "cli/subcommands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "cli/csv_export.h"
#include "cli/journal_export.h"
#include "cli/printable_text.h"
#include "cli/private_register.h"
#include "cli/register_check.h"
#include "cli/summary_text.h"
#include "settings/preference_file.h"
#include "values/preferences.h"

namespace velkor {

namespace {

constexpr const char* kVersion = "4.01";

// Exit statuses of check; the others use 0 and the last.
constexpr int kSound = 0;
constexpr int kWouldRepair = 1;
constexpr int kCannotOpen = 2;

void print_usage() {
    std::printf(
        "Usage: velkor [G]\n"
        "       velkor check [DIR]\n"
        "       velkor export [--format journal|csv] [--output FILE] [DIR]\n"
        "       velkor summary [DIR]\n"
        "  Without a command VELKOR starts its screens; a first argument\n"
        "  containing the letter G asks for graphics mode.\n"
        "  check    validate DIR/VELKOR.REG without writing to it: exit 0 when\n"
        "           sound, 1 when validation would repair it, 2 when it cannot\n"
        "           be read\n"
        "  export   every transaction as a plain-text journal or as CSV\n"
        "  summary  the account summary as printed\n"
        "  DIR defaults to the register file location of VELKOR.CFG.\n"
        "  --help     show this text\n"
        "  --version  show the version number\n");
}

// A message on standard error; what it quotes (a path, an argument) may
// hold any bytes.
void print_error(const std::string& text) {
    std::fputs(printable_text("velkor: " + text + "\n").c_str(), stderr);
}

int usage_error(const std::string& text) {
    print_error(text);
    std::fprintf(stderr, "Try 'velkor --help'.\n");
    return kCannotOpen;
}

struct Arguments {
    std::string format = "journal";
    std::string output;
    std::string directory;
    bool directory_given = false;
};

// Options (export only) and at most one directory; false with the fault.
bool read_arguments(int argc, char** argv, bool options, Arguments& args, std::string& fault) {
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && (arg == "--format" || arg == "--output")) {
            if (i + 1 >= argc) {
                fault = std::string(arg) + " needs a value";
                return false;
            }
            (arg == "--format" ? args.format : args.output) = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            fault = "unknown option " + std::string(arg);
            return false;
        } else if (args.directory_given) {
            fault = "only one directory may be named";
            return false;
        } else {
            args.directory = arg;
            args.directory_given = true;
        }
    }
    if (args.format != "journal" && args.format != "csv") {
        fault = "unknown format " + args.format + " (journal or csv)";
        return false;
    }
    return true;
}

// Reads the preferences of the current directory and loads the register
// named by the arguments, or the one of the preferences' register location;
// false (reason on standard error) when it cannot.
bool load(PrivateRegister& reg, const Arguments& args) {
    load_preferences();
    const std::string directory =
        args.directory_given ? args.directory : preferences().register_location;
    std::string reason;
    if (reg.open(directory, reason)) return true;
    print_error(reason);
    return false;
}

bool write_output(const std::string& output, const std::string& file) {
    const std::string text = printable_text(output);
    if (file.empty() || file == "-") {
        return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
               std::fflush(stdout) == 0;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (out) return true;
    print_error("cannot write " + file);
    return false;
}

int run_check(const Arguments& args) {
    PrivateRegister reg;
    if (!load(reg, args)) return kCannotOpen;
    const CheckFindings findings = check_register(reg.original());
    if (!write_output(check_report(findings), "")) return kCannotOpen;
    return findings.sound() ? kSound : kWouldRepair;
}

// The journal and the CSV are made from the register as validation leaves
// it, so that their figures are the ones the summaries show afterwards.
int run_export(const Arguments& args) {
    PrivateRegister reg;
    if (!load(reg, args)) return kCannotOpen;
    check_register(reg.original());
    std::error_code no_match;
    if (!args.output.empty() && std::filesystem::equivalent(args.output, reg.path(), no_match)) {
        print_error(args.output + " is the register itself: not overwritten");
        return kCannotOpen;
    }
    const std::string text = args.format == "csv" ? export_csv() : export_journal(reg.path());
    return write_output(text, args.output) ? kSound : kCannotOpen;
}

int run_summary(const Arguments& args) {
    PrivateRegister reg;
    if (!load(reg, args)) return kCannotOpen;
    return write_output(summary_text(), "") ? kSound : kCannotOpen;
}

}  // namespace

bool is_subcommand(int argc, char** argv) {
    if (argc < 2 || !argv[1]) return false;
    const std::string_view first = argv[1];
    return first == "check" || first == "export" || first == "summary" || first == "--help" ||
           first == "--version";
}

int run_subcommand(int argc, char** argv) {
    const std::string_view command = argv[1];
    if (command == "--help") {
        print_usage();
        return 0;
    }
    if (command == "--version") {
        std::printf("VELKOR %s\n", kVersion);
        return 0;
    }
    Arguments args;
    std::string fault;
    if (!read_arguments(argc, argv, command == "export", args, fault)) return usage_error(fault);
    if (command == "check") return run_check(args);
    if (command == "export") return run_export(args);
    return run_summary(args);
}

}  // namespace velkor
