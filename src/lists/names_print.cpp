/*
 * Prints the names file either as a telephone list grouped by initial or as full entries with
 * addresses. Both menu commands run through one frame that opens the file, opens the print job,
 * calls the list printer and closes both again. The printers read the entries by position and stop
 * once job_ok turns 0.
 */
#include "lists/names_print.h"

#include <cctype>
#include <string>

#include "list_files/names_file.h"
#include "list_files/names_index.h"
#include "lists/names_open.h"
#include "printing/print_job.h"
#include "ui/busy.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kAddressColumn = 37;
constexpr int kFullEntryLines = 6;
constexpr int kDividerIndent = 30;
constexpr int kWholeGroupBelow = 7;  // smaller letter groups are kept on one page
constexpr int kLargeGroupStart = 3;  // of larger ones, at least this many entries

// Upper case puts "smith" and "Smith" in one group; the unsigned char cast is needed because
// toupper is undefined for negative char values.
char first_letter(const NameEntry& entry) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(entry.name[0])));
}

std::string name_and_phone(const NameEntry& entry) {
    return trim_right(entry.name + "  " + entry.phone);
}

// Counts forward until the letter changes, so it gives the whole group only when `from` is the
// group's first entry.
int entries_with_letter(char letter, int from) {
    int count = 0;
    for (int i = from; i <= names_file().count && first_letter(read_name_entry(i)) == letter; ++i)
        ++count;
    return count;
}

using ListPrinter = void (*)(std::int16_t& job_ok);

void print_command(ListPrinter printer, const char* notice) {
    if (!open_names_for_list(false)) return;
    if (names_file().count > 0) {
        std::int16_t job_ok = 0;
        print_open(kPrintAnyDestination, job_ok);
        if (job_ok != 0) {
            // Decided once, so that busy_open and busy_close stay paired.
            bool noticed = print_destination() != OutputDest::Screen;
            print_quiet();
            if (noticed) busy_open(notice, false);
            printer(job_ok);
            if (noticed) busy_close();
        }
        print_close(job_ok);
    }
    close_names_file();
}

}  // namespace

void print_telephone_list(std::int16_t& job_ok) {
    char letter = 0;
    for (int i = 1; i <= names_file().count && job_ok != 0; ++i) {
        NameEntry entry = read_name_entry(i);
        if (i == 1 || first_letter(entry) != letter) {
            letter = first_letter(entry);
            int group = entries_with_letter(letter, i);
            // A group of 4 asks for 5 lines, heading included; a group of 20 asks for 3 + 1 = 4,
            // so that its heading does not stand alone at the foot of a page.
            print_need_lines((group < kWholeGroupBelow ? group : kLargeGroupStart) + 1, "", job_ok);
            print_line(spaces(kDividerIndent) + "- " + std::string(1, letter) + " -", job_ok);
        }
        print_line(name_and_phone(entry), job_ok);
    }
}

void print_full_name_list(std::int16_t& job_ok) {
    for (int i = 1; i <= names_file().count && job_ok != 0; ++i) {
        NameEntry entry = read_name_entry(i);
        // The full six lines are asked for even when blank address lines are then skipped.
        print_need_lines(kFullEntryLines, "", job_ok);
        print_line(name_and_phone(entry), job_ok);
        for (const std::string& line : entry.address) {
            if (!trim(line).empty())
                print_line(spaces(kAddressColumn - 1) + trim_right(line), job_ok);
        }
        print_line("", job_ok);
    }
}

void print_names_command() {
    print_command(print_full_name_list, " Printing Full Name-and-Address List ");
}

void print_telephone_command() { print_command(print_telephone_list, " Printing Telephone List "); }

}  // namespace velkor
