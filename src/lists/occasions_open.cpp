/*
 * Finds the special events file or creates it, and leaves it started as the occasions file with
 * its event tables read from disk or, for a new file, written to it. A false return means no file
 * was started and no tables were touched.
 */
#include "lists/occasions_open.h"

#include <string>
#include <utility>

#include "context/preferences.h"
#include "list_files/list_file.h"
#include "list_files/occasions_file.h"
#include "register/register_adoption.h"
#include "ui/file_location.h"

namespace velkor {

namespace {

constexpr std::string_view kLocationHelp =
    "Drive (and optionally path) for VELKOR.OCC and VELKOR.NAM.";

// "Create new file": asks where, creates it and writes empty tables.
bool create_occasions_file() {
    std::string location;
    // Counting records from 1, kFirstEventRecord - 1 of them lie before the first event; the
    // product is their length in bytes.
    File file = new_file_replacing(location, kOccasionsFileName,
                                   std::int64_t{kFirstEventRecord - 1} * kEventRecordBytes);
    if (!file.is_open() || !lock_new_list_file(file, kOccasionsFileName)) return false;
    start_occasions_file(std::move(file), location + std::string(kOccasionsFileName), true);
    write_event_tables();
    return true;
}

}  // namespace

bool open_occasions() {
    std::string location = preferences().list_location;
    FoundFile found =
        find_file(kOccasionsFileName, location, true, kOfferChoices | kOfferCreate, kLocationHelp);
    if (found.code == kFileCreateChosen) return create_occasions_file();
    // The lock is tried only on a file that was found, because || stops at the first true operand.
    if (found.code != kFileFound ||
        !take_write_lock(found.file, found.read_only, kOccasionsFileName, location))
        return false;
    start_occasions_file(std::move(found.file), location + std::string(kOccasionsFileName),
                         !found.read_only);
    read_event_tables();
    return true;
}

}  // namespace velkor
