/*
 * Locates VELKOR.NAM, starting from the preferred list location, and attaches it as the open names
 * file, or makes a new one when the user chooses that. Either way the write lock is taken before
 * the file is handed over, so a refused lock leaves the names file state untouched. After a true
 * result the caller has to close the names file.
 */
#include "lists/names_open.h"

#include <string>

#include "context/preferences.h"
#include "list_files/list_file.h"
#include "list_files/names_file.h"
#include "list_files/names_index.h"
#include "lists/name_editor.h"
#include "register/register_adoption.h"
#include "ui/file_location.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr const char* kLocationHelp =
    "Enter the drive and path where the names and addresses file is kept.";
constexpr const char* kPlaceholderName = "Last, First Name";
constexpr const char* kPlaceholderPhone = "(nnn)nnn-Home (nnn)nnn-Work (nnn)nnn-Othr";
constexpr int kFirstEntryRow = 5;

// A new file never starts empty: the first entry the user gives, or a
// placeholder that shows the layout.
void add_first_entry() {
    NameEntry first;
    if (edit_name_entry(first, kNameSaveButton | kNameCancelButton, kFirstEntryRow) !=
        NameEditResult::Save) {
        // Starting again from an empty entry keeps the texts of a cancelled edit out of the
        // placeholder.
        first = NameEntry{};
        first.name = fit(kPlaceholderName, kNameWidth);
        first.phone = fit(kPlaceholderPhone, kPhoneWidth);
    }
    insert_name_entry(first);
}

bool create_names_file() {
    std::string location;  // always asked for
    File file = new_file_replacing(location, kNamesFileName, kNamesHeaderRecords * kNameRecordSize);
    if (!file.is_open() || !lock_new_list_file(file, kNamesFileName)) return false;
    if (!start_new_names_file(std::move(file), location + kNamesFileName)) {
        // The file was moved away in the call above, so it can no longer be closed through the
        // local variable.
        close_names_file();
        return false;
    }
    add_first_entry();
    return true;
}

}  // namespace

bool open_names_for_list(bool offer_create) {
    std::string location = preferences().list_location;
    // The create choice is added only for the list screen; the printouts get the plain choices.
    int options = kOfferChoices | (offer_create ? kOfferCreate : 0);
    // The printouts only read: they need not ask about a read-only file.
    FoundFile found = find_file(kNamesFileName, location, offer_create, options, kLocationHelp);
    if (found.code == kFileFound) {
        if (!take_write_lock(found.file, found.read_only, kNamesFileName, location)) return false;
        attach_names_file(std::move(found.file), location + kNamesFileName, !found.read_only);
        return true;
    }
    if (found.code == kFileCreateChosen) return create_names_file();
    return false;
}

}  // namespace velkor
