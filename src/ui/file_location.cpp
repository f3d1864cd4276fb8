/*
 * Settles where a file is to be found or created, asking the user again for as long as the
 * location does not serve. find_file probes the location and then opens the file, offers choices
 * or gives up; new_file_location checks a target and prepares a replacement of the wanted size
 * there, which new_file_replacing commits. The location string is passed by reference through all
 * of this and changed on the way, so on success it names the place really used. An empty location
 * stands for the current drive and directory.
 */
#include "ui/file_location.h"

#include <vector>

#include "platform/file_probe.h"
#include "ui/alerts.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/location_text.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kPromptRow = 22;
constexpr int kLocationWidth = 40;

// Asks for a location; false when the user left the field without
// accepting it. The prompt row is blanked afterwards, so that the prompt does
// not stay under the windows that follow.
bool ask_for_location(const std::string& prompt, const std::string& help, int width,
                      std::string& text) {
    int request = 0;
    // `text` is both shown and replaced: earlier input comes up for correction, and what was typed
    // is stored even when the answer is false.
    prompt_field(kPromptRow, 1, prompt, role_attr(role::Highlight), "", text, true, width,
                 kRequestEscape, help, nullptr, request);
    put_str(kPromptRow, 1, role_attr(role::Normal), spaces(kScreenCols));
    return request == kRequestNone;
}

std::string place_text(std::string_view name, const std::string& location) {
    return location.empty()
               ? std::string(name) + " already exists. Destroy old one?"
               : std::string(name) + " already exists on " + location + ". Destroy old one?";
}

enum class Step { Found, Again, Abandon };

// The file exists: open it, read-only when it may not be written and the
// user agrees.
Step open_existing(std::string_view name, const std::string& location, bool writable,
                   bool need_write, FoundFile& found) {
    // A caller that does not need to write gets a read-only file even where writing is possible.
    found.read_only = !need_write;
    if (need_write && !writable) {
        const YesNoAnswer answer = ask_yes_no(
            kAskYesDefault, "Do you want " + std::string(name) + " opened in read-only mode? ",
            kAskCancel);
        // Cancel ends the search, No goes back to find_file for a fresh probe, which sees a file
        // made writable meanwhile, and Yes goes on read-only.
        if (answer.code == kAnswerCancel) return Step::Abandon;
        if (!answer.yes) {
            show_warning("Make file write-enabled then continue.");
            return Step::Again;
        }
        found.read_only = true;
    }
    const File::Mode mode = found.read_only ? File::Mode::ReadOnly : File::Mode::ReadWrite;
    if (!found.file.open(location + std::string(name), mode)) {
        show_error("Found but cannot access file: " + std::string(name));
        return Step::Abandon;
    }
    // Set only once the file is open. A search abandoned above returns with the code that
    // FoundFile started with.
    found.code = kFileFound;
    return Step::Found;
}

// "Look elsewhere": a new location; an invalid one leaves the current
// directory.
void look_elsewhere(std::string_view name, std::string& location) {
    std::string typed;
    if (!ask_for_location(" Enter new drive specification: ",
                          "Enter new drive (& optionally path) to look for file.", kLocationWidth,
                          typed)) {
        // The location stays as it was, so the next probe looks in the same place again.
        return;
    }
    location = location_from_text(typed, name);
    if (!location_is_valid(location)) {
        show_warning("Invalid drive: " + typed);
        location.clear();
    }
}

// The file is not there: what the user wants done. Answers the code that
// ends the search, or -1 to look again.
int not_found_choice(std::string_view name, std::string& location, int options) {
    std::vector<std::string> items = {"Look elsewhere", "Retry"};
    if (options & kOfferCreate) items.push_back("Create new file");
    if (options & kOfferChangeName) items.push_back("change file Name");
    const std::string message =
        "Cannot find: " + std::string(name) + " on " +
        (location.empty() ? std::string("default drive and directory.") : location);
    const OptionResult choice = option_window(0, kRequestEscape, "", kCentred, kCentred, message,
                                              items, "Q-abort file request");
    // Item 0 means that no line of the list was chosen, which counts as giving up.
    if (choice.item == 0) return kFileAbandoned;
    // Items count from 1, and the choice is compared by its text because positions shift: "change
    // file Name" is item 4 when creating is offered too, and item 3 when it is not. The texts here
    // must match the list exactly.
    const std::string& chosen = items[choice.item - 1];
    if (chosen == "Look elsewhere") look_elsewhere(name, location);
    if (chosen == "Create new file") return kFileCreateChosen;
    if (chosen == "change file Name") return kFileNameChosen;
    // Reached by "Retry" and by "Look elsewhere". The codes returned above must not be negative,
    // because find_file takes those as a wish to probe again.
    return -1;
}

}  // namespace

FoundFile find_file(std::string_view name, std::string& location, bool need_write, int options,
                    std::string_view help) {
    FoundFile found;
    const std::string original = location;
    for (;;) {
        const FileProbe probe = probe_file(location, std::string(name));
        if (!probe.location_valid) {
            show_warning("Invalid drive (or path): " + location);
            std::string typed;
            if (!ask_for_location("Enter new drive specification: ", std::string(help),
                                  kLocationWidth, typed)) {
                return found;
            }
            location = location_from_text(typed, name);
            // The typed location is not checked here; the next probe does that.
            continue;
        }
        if (probe.exists) {
            const Step step = open_existing(name, location, probe.writable, need_write, found);
            // Found and Abandon both return, and the caller tells them apart by found.code.
            if (step == Step::Again) continue;
            return found;
        }
        if (!(options & kOfferChoices)) {
            // Undoes a location typed in after an invalid drive, so a caller that offers no
            // choices gets its own location back.
            location = original;
            return found;
        }
        const int code = not_found_choice(name, location, options);
        if (code >= 0) {
            found.code = code;
            return found;
        }
    }
}

bool new_file_location(std::string& location, std::string_view name, std::int64_t size,
                       FileReplacement& replacement) {
    bool first = true;
    for (;;) {
        // A location passed in is tried without asking. Every later pass asks, with the last
        // location in the field to be corrected.
        if (!first || location.empty()) {
            if (!ask_for_location("Enter the drive and path for the new file: ",
                                  "Enter any legal, available (not write-protected) device (and "
                                  "directory) or just <Return> for current drive.",
                                  kLocationWidth, location)) {
                return false;
            }
        }
        first = false;
        location = location_from_text(location, name);
        const std::string path = location + std::string(name);
        // No default of Yes is passed, unlike in open_existing, since agreeing here gives up the
        // old file. Any other answer leads back to the prompt.
        if (probe_file(location, std::string(name)).exists &&
            !ask_yes_no(0, "File " + place_text(name, location), 0).yes) {
            continue;
        }
        const FileReplacement::Start start = replacement.begin(path);
        if (start == FileReplacement::Start::InUse) {
            show_warning(std::string(name) + " is in use by another VELKOR.");
            continue;
        }
        File& file = replacement.file();
        // The length is read back after it is set, so a file that did not reach its full size is
        // refused here, before the caller starts to fill it.
        if (start == FileReplacement::Start::Ready && file.set_length(size) &&
            file.length() == size) {
            if (!replacement.keeps_owner()) show_warning(replacement.owner_change_text(name));
            // The replacement is begun but not committed; that is left to the caller.
            return true;
        }
        // Drops the failed attempt before the next pass calls begin on the same object.
        replacement.abandon();
        show_error("Could not create file: " + path);
    }
}

File new_file_replacing(std::string& location, std::string_view name, std::int64_t size) {
    FileReplacement replacement;
    while (new_file_location(location, name, size, replacement)) {
        // The file is moved out only after the commit, because the replacement itself ends with
        // this function.
        if (replacement.commit()) return std::move(replacement.file());
        show_error("Could not create file: " + location + std::string(name));
    }
    // A File that was never opened tells the caller that the user gave up.
    return File{};
}

bool confirm_overwrite(std::string_view name) {
    return ask_yes_no(
               0, "\"" + std::string(name) + "\" is already in use. Do you want to over-write it?",
               0)
        .yes;
}

}  // namespace velkor
