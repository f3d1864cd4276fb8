/*
 * Turns the arguments of an option window into a finished list of lines, with no drawing or input.
 * lay_out_options first builds the choices (items, then permitted requests, then the space bar
 * line), takes the window width from them, wraps the help text to that width and puts it on top.
 * The starting highlight is worked out last, since it is a line number in the joined list. Hot
 * keys, request codes and key classes travel with the lines, so a caller can match input against
 * them.
 */
#include "ui/option_lines.h"

#include <algorithm>
#include <array>

#include "ui/keys.h"
#include "ui/message_text.h"
#include "ui/requests.h"
#include "values/text.h"

namespace velkor {

namespace {

// `code` is tested as a bit of the permissions, while `key_class` is the key that asks for the
// same request. Two rows may share a key class, as cancel edit and quit do with Esc, so a search
// by key class depends on the row order.
struct RequestSpec {
    char letter;
    const char* text;
    const char* key_name;
    int code;
    int key_class;
};

// In the order the lines are appended.
constexpr std::array<RequestSpec, 11> kRequests{{
    {'L', "list choices", "<Ctrl-L>", kRequestList, key::CtrlL},
    {'D', "delete", "<Del>", kRequestDelete, key::Del},
    {'I', "insert", "<Ins>", kRequestInsert, key::Ins},
    {'P', "prev screen", "<PgUp>", kRequestPreviousScreen, key::PgUp},
    {'N', "next screen", "<PgDn>", kRequestNextScreen, key::PgDn},
    {'H', "first screen", "<Home>", kRequestFirstScreen, key::Home},
    {'E', "last screen", "<End>", kRequestLastScreen, key::End},
    {'B', "backup", "<TAB>", kRequestBackup, key::Tab},
    {'C', "cancel edit", "<Esc>", kRequestCancelRestore, key::Esc},
    {'Q', "quit", "<Esc>", kRequestEscape, key::Esc},
    {'Z', "calculator", "<F2>", kRequestCalculator, key::F2},
}};

// Counted from 1. kNoneOfAbove is spaced by hand to the same column: 13 characters and 9 blanks
// put its key name at 23.
constexpr int kKeyNameColumn = 23;  // where a request's key name starts
constexpr const char* kNoneOfAbove = "none of above         <SpcBar>";
constexpr const char* kContinueNotice = "<SpaceBar> to Continue";

OptionLine request_line(std::string_view label, char letter, int code, int key_class) {
    OptionLine line;
    line.kind = OptionLineKind::Request;
    line.text = std::string(label);
    line.key = letter;
    // The first occurrence counts, wherever it stands: 'E' in "last screen" gives 8, while 'Z' is
    // not in "calculator" and gives -1, so no hot key is shown there. The label already includes
    // its key name, which is searched too.
    std::size_t place = to_upper(label).find(letter);
    line.hot_place = place == std::string::npos ? -1 : static_cast<int>(place);
    line.request = code;
    line.key_class = key_class;
    return line;
}

std::string with_key_name(std::string label, std::string_view key_name) {
    // "delete" has 6 characters, so 22 - 6 = 16 blanks follow it. A legend label of 22 or more
    // still gets one blank, and its key name moves right.
    int gap = std::max(1, kKeyNameColumn - 1 - static_cast<int>(label.size()));
    return label + spaces(gap) + std::string(key_name);
}

void add_help_lines(OptionLayout& layout, std::string_view help) {
    if (help.empty()) return;
    std::vector<TextLine> wrapped = wrap_text(help, layout.width - 1);
    // A single line of help is centred unless it starts with a blank, which lets a caller keep it
    // at the left. Wrapped text of several lines stays left-aligned.
    bool centre = wrapped.size() == 1 && help.front() != ' ';
    for (const TextLine& part : wrapped) {
        std::string text = trim_right(help.substr(part.start, part.length));
        if (centre) text = spaces((layout.width - static_cast<int>(text.size())) / 2) + text;
        OptionLine line;
        line.text = text;
        layout.lines.push_back(line);
    }
}

int window_width(const std::vector<OptionLine>& choices, bool space_allowed) {
    int longest = 0;
    for (const OptionLine& line : choices) {
        longest = std::max(longest, static_cast<int>(line.text.size()));
    }
    // The help text has no say in the width. A longest choice of 40 gives 44; one of 70 gives 74,
    // which is widened to 77, and longer ones stay at 77.
    int width = longest + 4;
    if (width >= 74) width = 77;
    return std::max(width, space_allowed ? 35 : 32);
}

}  // namespace

std::string legend_label(std::string_view legend, char letter, std::string_view fallback) {
    std::size_t at = 0;
    // For "Q-quit paste;B-back" and 'B', the first entry ends at 12 and does not match, the next
    // starts at 13 and yields "back". Letters are compared with their case, the first match wins,
    // and entries without a '-' in second place are passed over.
    while (at < legend.size()) {
        std::size_t end = legend.find(';', at);
        if (end == std::string_view::npos) end = legend.size();
        std::string_view entry = legend.substr(at, end - at);
        if (entry.size() >= 2 && entry[1] == '-' && entry[0] == letter) {
            return std::string(entry.substr(2));
        }
        at = end + 1;
    }
    return std::string(fallback);
}

OptionLayout lay_out_options(int default_item, int permissions, std::string_view help,
                             const std::vector<std::string>& items, std::string_view legend) {
    OptionLayout layout;
    layout.notice = items.empty() && permissions == 0;
    bool space_allowed = layout.notice || (permissions & kPermitSpaceBar);

    std::vector<OptionLine> choices;
    ChoiceKeys keys = choose_choice_keys(items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        OptionLine line;
        line.kind = OptionLineKind::Item;
        line.text = items[i];
        line.key = keys.keys[i];
        line.hot_place = keys.places[i];
        line.item = static_cast<int>(i) + 1;
        choices.push_back(line);
    }
    for (const RequestSpec& offered : kRequests) {
        if (!(permissions & offered.code)) continue;
        std::string label = legend_label(legend, offered.letter, offered.text);
        choices.push_back(request_line(with_key_name(label, offered.key_name), offered.letter,
                                       offered.code, offered.key_class));
    }
    // This line comes last and its legend letter is 'S'. A legend label replaces the whole text,
    // key name included, because with_key_name is not applied here.
    if (space_allowed) {
        std::string_view fallback = layout.notice ? kContinueNotice : kNoneOfAbove;
        choices.push_back(
            request_line(legend_label(legend, 'S', fallback), 'S', kPermitSpaceBar, key::Char));
    }

    // The width must be set before the help lines are added, as they are wrapped and centred by
    // it.
    layout.width = window_width(choices, space_allowed);
    add_help_lines(layout, help);
    int first_choice = static_cast<int>(layout.lines.size()) + 1;
    layout.lines.insert(layout.lines.end(), choices.begin(), choices.end());

    layout.highlighted = first_choice;
    auto line_of_request = [&](int code) {
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            if (layout.lines[i].kind == OptionLineKind::Request && layout.lines[i].request == code)
                return static_cast<int>(i) + 1;
        }
        return first_choice;
    };
    if (default_item >= 1 && default_item <= static_cast<int>(items.size())) {
        layout.highlighted = first_choice + default_item - 1;
    } else if (space_allowed) {
        layout.highlighted = line_of_request(kPermitSpaceBar);
    } else if (permissions & kRequestList) {
        layout.highlighted = line_of_request(kRequestList);
    }
    return layout;
}

}  // namespace velkor
