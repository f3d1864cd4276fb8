/*
 * Settles which name and address go on a check by searching the names file for the payee and
 * letting the user decide. A single match goes straight to verify; none or several go to
 * pick_match, which passes a chosen match on to verify. Both return a Verdict, and SearchAgain
 * sends look_up_check_address round again with the name they have put into the Lookup. The
 * caller's entry is written only together with Verdict::Use, so it stays as it was for the other
 * outcomes.
 */
#include "output/check_address.h"

#include <algorithm>
#include <vector>

#include "list_files/names_index.h"
#include "lists/name_editor.h"
#include "output/check_run.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kMostMatches = 50;
constexpr int kPage = 10;
constexpr int kNameFieldWidth = 34;
constexpr int kPromptRow = 24;
constexpr const char* kHint =
    "I-add new address;Q-skip this check;P-show previous names;N-show next names";

// The state of one lookup: the payee name searched for and what was found.
struct Lookup {
    std::string name;
    // Refers to the caller's entry; work in progress is kept in local copies until the user
    // settles on one.
    NameEntry& entry;
};

// Asks for another name until one is given; Esc keeps the previous one.
void ask_for_name(std::string& name) {
    for (;;) {
        const std::string prompt = trim(name).empty()
                                       ? "Please enter at least one character for payee: "
                                       : "Enter new payee name: ";
        std::string typed;
        int request = 0;
        prompt_field(kPromptRow, 1, prompt, role_attr(role::Highlight), "", typed, true,
                     kNameFieldWidth, kRequestEscape, "", nullptr, request);
        // Esc leaves the name alone, so it ends the loop only if there is one already. A blank
        // answer empties the name, and the next turn asks for at least one character.
        if (request != kRequestEscape) name = trim(typed);
        if (!trim(name).empty()) return;
    }
}

// The name editor on a new entry named after the payee. True when it was
// saved into the names file (`position` its place) or taken for this check
// only (`position` 0).
bool add_entry(const Lookup& lookup, NameEntry& added, int& position) {
    added = NameEntry{};
    added.name = fit(lookup.name, kNameWidth);
    const NameEditResult edited =
        edit_name_entry(added, kNameSaveButton | kNameUseButton | kNameCancelButton, 10);
    // On Cancel `position` is left untouched, so verify can go on with the entry it was showing.
    if (edited == NameEditResult::Cancel) return false;
    position = edited == NameEditResult::Save ? insert_name_entry(added) : 0;
    return true;
}

// The lines of the verification window: the payee, then the entry's name
// and its address lines that are not notes.
std::string verification_text(const std::string& payee, const NameEntry& entry) {
    std::string text = "Payee: " + trim(payee) + "\n" + trim_right(entry.name);
    for (const std::string& line : entry.address) {
        const std::string shown = trim_right(line);
        // The empty test must come first: front() may not be called on an empty string.
        if (!shown.empty() && shown.front() != ';') text += "\n" + shown;
    }
    return text;
}

// The length of the longest of the lines of a text.
std::size_t widest_line(const std::string& text) {
    std::size_t widest = 0;
    // For "ab\nabcd" the first turn measures 2 and moves start to 3, the second measures 4 and
    // moves it to 8, past the size of 7, which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        widest = std::max(widest, end - start);
        start = end + 1;
    }
    return widest;
}

enum class Verdict { Use, NoAddress, Skip, SearchAgain };

// Shows a single match for the user to confirm. `position` is the entry's
// place in the names file, 0 for one not written there.
Verdict verify(Lookup& lookup, NameEntry entry, int position) {
    CheckRun& run = check_run();
    for (;;) {
        // Tested on each turn, and kept in the check run rather than in the lookup: once the user
        // stops verification, later single or picked matches in the run are taken unasked.
        if (!run.verify_addresses) {
            lookup.entry = entry;
            return Verdict::Use;
        }
        const std::string text = verification_text(lookup.name, entry);
        std::string correct = "this is the CORRECT Address";  // padded to the text's width
        // The max with the string's own size keeps resize from cutting the choice short when the
        // text is narrower.
        correct.resize(std::max<std::size_t>(correct.size(), widest_line(text)), ' ');
        const std::vector<std::string> choices = {
            correct, "Edit name or address", "Stop asking for verification",
            "Wrong name and address", "print check; but NO address"};
        const OptionResult chosen = option_window(1, kRequestInsert | kRequestEscape, "", kCentred,
                                                  kCentred, text, choices, kHint);
        if (chosen.request == kRequestEscape) return Verdict::Skip;
        if (chosen.request == kRequestInsert) {
            NameEntry added;
            // The new entry replaces the one on show together with its position, which must always
            // describe the same entry. If it was taken for this check only, position is now 0.
            if (add_entry(lookup, added, position)) entry = added;
            continue;  // shown for verifying
        }
        switch (chosen.item) {
            case 1:
                lookup.entry = entry;
                return Verdict::Use;
            case 2: {
                NameEntry edited_entry = entry;
                // Saving is offered only for an entry that has a place in the names file, since
                // update_name_entry needs that place.
                const int buttons =
                    kNameUseButton | kNameCancelButton | (position > 0 ? kNameSaveButton : 0);
                const NameEditResult edited = edit_name_entry(edited_entry, buttons, 10);
                // The returned position replaces the old one, so another edit in this loop works
                // on the place the update reported. An edit that is used but not saved changes
                // only the entry for this check.
                if (edited == NameEditResult::Save)
                    position = update_name_entry(position, edited_entry);
                if (edited != NameEditResult::Cancel) entry = edited_entry;
                break;
            }
            case 3:
                run.verify_addresses = false;
                lookup.entry = entry;
                return Verdict::Use;
            case 4:
                ask_for_name(lookup.name);
                return Verdict::SearchAgain;
            case 5:
                return Verdict::NoAddress;
        }
    }
}

// "Use Address for which name?" over the matches, ten at a time.
Verdict pick_match(Lookup& lookup, const std::vector<int>& positions) {
    int page = 0;
    const int count = static_cast<int>(positions.size());
    for (;;) {
        std::vector<std::string> items;
        // With 23 matches, page 2 starts at index 20 and shows 3 names, so the fixed choices are
        // items 4 and 5.
        const int first = page * kPage;
        const int shown = std::min(kPage, count - first);
        for (int n = 0; n < shown; ++n)
            items.push_back(trim_right(read_name_entry(positions[first + n]).name));
        items.push_back("Look under different name");
        items.push_back("print check WITHOUT address");
        int permissions = kRequestInsert | kRequestEscape;
        // These conditions are what bounds `page`: no previous screen is offered on page 0 and no
        // next one on the last page, and the cases below do not check again.
        if (page > 0) permissions |= kRequestPreviousScreen;
        if (first + kPage < count) permissions |= kRequestNextScreen;
        const OptionResult chosen = option_window(1, permissions, "", kCentred, kCentred,
                                                  "Use Address for which name?", items, kHint);
        switch (chosen.request) {
            case kRequestEscape:
                return Verdict::Skip;
            case kRequestInsert: {
                NameEntry added;
                int position = 0;
                // Inside the switch, `continue` goes on with the for loop, so a cancelled entry
                // brings the same page back.
                if (!add_entry(lookup, added, position)) continue;
                // An entry just typed in is used without passing through verify.
                lookup.entry = added;
                return Verdict::Use;
            }
            case kRequestPreviousScreen:
                --page;
                continue;
            case kRequestNextScreen:
                ++page;
                continue;
        }
        if (chosen.item >= 1 && chosen.item <= shown) {
            // Items count from 1: item 3 on page 1 is index 10 + 3 - 1 = 12, the thirteenth match.
            const int position = positions[first + chosen.item - 1];
            return verify(lookup, read_name_entry(position), position);
        }
        if (chosen.item == shown + 1) {
            ask_for_name(lookup.name);
            return Verdict::SearchAgain;
        }
        if (chosen.item == shown + 2) return Verdict::NoAddress;
    }
}

}  // namespace

CheckAddress look_up_check_address(const std::string& payee, NameEntry& entry) {
    Lookup lookup{trim(payee), entry};
    // The search needs a name, so a blank payee is asked for first.
    if (lookup.name.empty()) ask_for_name(lookup.name);
    for (;;) {
        // Made anew on each turn, so matches of the previous name cannot linger.
        std::vector<int> positions;
        find_name_matches(lookup.name, kMostMatches, positions);
        const Verdict verdict = positions.size() == 1
                                    ? verify(lookup, read_name_entry(positions[0]), positions[0])
                                    : pick_match(lookup, positions);
        switch (verdict) {
            case Verdict::Use:
                return CheckAddress::Found;
            case Verdict::NoAddress:
                return CheckAddress::None;
            case Verdict::Skip:
                return CheckAddress::Skip;
            case Verdict::SearchAgain:
                // Leaves only the switch; the loop then searches for the new name.
                break;
        }
    }
}

}  // namespace velkor
