// Writes the seed corpus of the fuzz targets: small valid files made by the
// program's own writers, one folder per target under the directory named on
// the command line (seed_maker DIR makes DIR/names_fuzz/..., ...).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "context/preferences.h"
#include "context/run_context.h"
#include "list_files/names_file.h"
#include "list_files/names_index.h"
#include "list_files/occasions_file.h"
#include "register/open_register.h"
#include "settings/preference_file.h"
#include "values/text.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

void make_names() {
    // The file is created and sized to its header records before start_new_names_file takes it
    // over by move, so `file` must not be used afterwards. A failure in any of the three steps
    // returns before an entry is inserted.
    File file;
    if (!file.create(kNamesFileName) || !file.set_length(kNamesHeaderRecords * kNameRecordSize) ||
        !start_new_names_file(std::move(file), std::string(kNamesFileName))) {
        return;
    }
    // Between them the entries hold one number, two numbers and none in the telephone field.
    const char* const people[][3] = {{"Smith, Ann", "(555)010-1234", "12 Elm Street"},
                                     {"Jones, Bob", "(555)010-9876 (555)010-5555", "PO Box 7"},
                                     {"Muller, Eva", "", "Hauptstr. 3"}};
    for (const auto& person : people) {
        NameEntry entry;
        entry.name = fit(person[0], kNameWidth);
        entry.phone = fit(person[1], kPhoneWidth);
        entry.address[0] = fit(person[2], kAddressWidth);
        entry.address[1] = fit("Springfield", kAddressWidth);
        insert_name_entry(entry);
    }
    close_names_file();
}

void make_occasions() {
    File file;
    // The length covers the records in front of the first event: were kFirstEventRecord 5, four
    // records would be set aside. The count is widened to 64 bits before it is multiplied.
    if (!file.create(std::string(kOccasionsFileName)) ||
        !file.set_length(std::int64_t{kFirstEventRecord - 1} * kEventRecordBytes)) {
        return;
    }
    start_occasions_file(std::move(file), std::string(kOccasionsFileName), true);
    write_event_tables();
    insert_event(occasion_code(5, 1), "Ann's birthday");
    insert_event(occasion_code(12, 25), "Christmas");
    insert_event(occasion_code(2, 29), "Leap day");
    close_occasions();
}

void make_preferences() {
    // The three settings are laid over whatever load_preferences finds in the current folder, so a
    // second run on the same DIR starts from the file the first one saved.
    load_preferences();
    preferences().automatic_occasions = true;
    preferences().month_first_dates = false;
    preferences().lines_per_page = 55;
    save_preferences();
}

// Runs `make` in DIR/target and keeps the file it writes there.
void make_in(const fs::path& dir, const char* target, void (*make)()) {
    const fs::path folder = dir / target;
    fs::create_directories(folder);
    // The makers name their files without a folder, so the current directory decides where these
    // land. It is put back for the next target.
    const fs::path back = fs::current_path();
    fs::current_path(folder);
    make();
    fs::current_path(back);
}

}  // namespace
}  // namespace velkor

int main(int argc, char** argv) {
    using namespace velkor;
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_maker DIR\n");
        return 2;
    }
    const RunContext run;
    const OpenRegister books;
    // Made absolute before make_in first changes the current directory, so that it names the same
    // place throughout.
    const fs::path dir = fs::absolute(argv[1]);
    make_in(dir, "names_fuzz", make_names);
    make_in(dir, "occasions_fuzz", make_occasions);
    make_in(dir, "cfg_fuzz", make_preferences);
    return 0;
}
