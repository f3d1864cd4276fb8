// VELKOR.NAM made of any bytes, through what the program does with it: the
// list screen (left with Esc), both printouts, a lookup, an entry added and
// one taken out. The tables the program writes back must then read as sound.
#include "fuzz_support.h"
#include "list_files/names_file.h"
#include "list_files/names_index.h"
#include "lists/names_print.h"
#include "lists/names_screen.h"
#include "values/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velkor;
    fuzz::set_up();
    names_file() = NamesFile{};
    fuzz::write_file(kNamesFileName, data, size);
    names_command();
    print_names_command();
    print_telephone_command();

    if (!open_names_quietly()) return 0;
    for (int position = 1; position <= names_file().count; ++position)
        read_name_entry(position);
    find_name("Sm");
    std::vector<int> matches;
    find_name_matches("Smith, Ann", 10, matches);
    NameEntry added;
    added.name = fit("Mustermann, Erika", kNameWidth);
    added.phone = fit("(555)123-4567", kPhoneWidth);
    insert_name_entry(added);
    if (names_file().count > 1) delete_name_entry(1);
    close_names_file();

    fuzz::reset_reports();
    if (!open_names_quietly()) fuzz::fault("the names file written back cannot be opened");
    if (!check_names_tables() || fuzz::reports_made() != 0)
        fuzz::fault("the tables written back do not read as sound");
    close_names_file();
    return 0;
}
