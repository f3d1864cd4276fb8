// VELKOR.OCC made of any bytes, through what the program does with it: the
// start-up calendar and the occasions screen (left with Esc), the printout,
// an event added and one taken out. The tables the program writes back must
// then read without a complaint.
#include "fuzz_support.h"
#include "list_files/occasions_file.h"
#include "lists/occasions_open.h"
#include "lists/occasions_print.h"
#include "lists/occasions_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velkor;
    fuzz::set_up();
    occasions() = OccasionsFile{};
    const std::string name(kOccasionsFileName);
    fuzz::write_file(name.c_str(), data, size);
    occasions_at_start_up();
    occasions_command();
    print_occasions_command();

    if (!open_occasions()) return 0;
    for (int position = 1; position <= occasions().count; ++position)
        event_text(position);
    insert_event(occasion_code(2, 29), "Leap day");
    if (occasions().count > 1) delete_event(1);
    close_occasions();

    fuzz::reset_reports();
    if (!open_occasions()) fuzz::fault("the occasions file written back cannot be opened");
    if (fuzz::reports_made() != 0) fuzz::fault("the tables written back do not read as sound");
    close_occasions();
    return 0;
}
