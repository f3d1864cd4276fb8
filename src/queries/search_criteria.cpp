/*
 * Reads the lists, sort keys and subtotal choices typed for a search and writes them back as text.
 * A typed list is cut at its separators, category names that themselves hold a separator are put
 * together again, and a ListReader then looks up the items one after the other. The reader works
 * with user positions, because ranges follow the user's order, and turns them into internal
 * indexes when it hands over the list. Showing a list goes the opposite way, from index to
 * position to name.
 */
#include "queries/search_criteria.h"

#include <algorithm>
#include <cctype>

#include "context/messages.h"
#include "register/ledger.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr std::string_view kSeparators = ",:;+";
constexpr std::size_t kItemWidth = 10;
constexpr std::size_t kListTextMax = 131;
constexpr int kMostNamesShown = 5;

NameTable table_of(SearchListKind kind) {
    switch (kind) {
        case SearchListKind::Accounts:
            return NameTable::Accounts;
        case SearchListKind::Incomes:
            return NameTable::Incomes;
        case SearchListKind::Expenses:
            return NameTable::Expenses;
    }
    return NameTable::Accounts;
}

// "Cash (Net)" is worked out from the other cash entries and holds no
// transactions of its own.
LookupContext context_of(SearchListKind kind) {
    return kind == SearchListKind::Expenses ? LookupContext::AllButLast : LookupContext::All;
}

std::string_view kind_word(SearchListKind kind) {
    switch (kind) {
        case SearchListKind::Accounts:
            return "Account";
        case SearchListKind::Incomes:
            return "Income";
        case SearchListKind::Expenses:
            return "Expense";
    }
    return "";
}

std::string_view transfer_word(SearchListKind kind) {
    // Accounts share the wording of incomes, but the reader never sets the transfers flag for
    // them.
    return kind == SearchListKind::Expenses ? "Xfer Out" : "Xfer Into";
}

int index_at(SearchListKind kind, int position) {
    switch (kind) {
        case SearchListKind::Accounts:
            return account_at(position);
        case SearchListKind::Incomes:
            return income_at(position);
        case SearchListKind::Expenses:
            return expense_at(position);
    }
    return 0;
}

// A typed text that is a leading part of the keyword, case ignored, of at
// most `longest` characters.
bool abbreviates(std::string_view text, std::string_view keyword, std::size_t longest) {
    // An empty text matches no keyword, so a blank item is not taken for ALL.
    return !text.empty() && text.size() <= longest && text.size() <= keyword.size() &&
           agree_ignoring_case(text, keyword);
}

// The separator is kept because ':' asks for a range and because a name that was cut apart can
// only be restored with the right character.
struct Item {
    std::string text;
    char separator = 0;  // the one in front of it; 0 for the first
};

std::vector<Item> split_items(std::string_view text) {
    std::vector<Item> items;
    Item item;
    // "Rent:Food,,Gas" gives Rent, Food after ':', an empty item after ',' and Gas after ','.
    for (const char c : text) {
        if (kSeparators.find(c) == std::string_view::npos) {
            item.text += c;
            continue;
        }
        items.push_back(item);
        item = Item{{}, c};
    }
    // The last item has no separator behind it, so it is added here; even an empty text gives one
    // item.
    items.push_back(item);
    for (Item& each : items)
        each.text = trim(each.text).substr(0, kItemWidth);
    return items;
}

// Some category of the table has a name that holds the separator and
// agrees with the joined text.
bool names_category(NameTable table, const std::string& joined, char separator) {
    for (const int position : usable_entries(table, LookupContext::All)) {
        const std::string name = trim(entry_name(table, position));
        if (name.find(separator) != std::string::npos && agree_ignoring_case(joined, name))
            return true;
    }
    return false;
}

// Items split apart inside a category name that holds a separator become
// one again.
void join_split_names(NameTable table, std::vector<Item>& items) {
    // After a join the index stays where it is, so the joined item can take in the next one too:
    // A, B and C become "A+B" and then "A+B+C". The joined item keeps the separator in front of
    // its first part, so a range that ends in such a name still works.
    for (std::size_t i = 0; i + 1 < items.size();) {
        const char separator = items[i + 1].separator;
        const std::string joined = items[i].text + separator + items[i + 1].text;
        if (!items[i].text.empty() && names_category(table, joined, separator)) {
            items[i].text = joined;
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
}

std::string quoted_item(SearchListKind kind, std::string_view item) {
    return std::string(kind_word(kind)) + " \"" + std::string(item) + "\"";
}

// The lookup of one item: a user position, 0 for none, -1 when refused.
int resolve(SearchListKind kind, std::string_view item) {
    const NameMatch match = match_name(table_of(kind), item, context_of(kind));
    if (match.refused) return kEntryRefused;
    // When several names match, the first candidate is taken without a question.
    return match.candidates.empty() ? kNoEntry : match.candidates.front();
}

// Collects the positions of one list, item by item. What it remembers of the previous entry serves
// as the start of a range and as the first half of a name cut at a separator, so the items must
// come in typed order and each list needs a new reader.
class ListReader {
  public:
    ListReader(SearchListKind kind, int limit) : kind_(kind), limit_(limit) {}

    // False after an error.
    bool read(const std::vector<Item>& items) {
        // A full list ends the reading early but still counts as success; the items behind that
        // point are not checked.
        for (std::size_t i = 0; i < items.size() && !full_stop_; ++i) {
            if (!take(items, i)) return false;
        }
        return true;
    }

    SearchList list() const {
        SearchList list;
        list.transfers = transfers_;
        // ALL anywhere in the list outweighs the named entries, while the transfers flag is kept
        // beside it.
        if (all_) {
            list.count = SearchList::kAll;
            return list;
        }
        for (const int position : positions_)
            list.items.push_back(index_at(kind_, position));
        list.count = static_cast<int>(list.items.size());
        return list;
    }

  private:
    bool take(const std::vector<Item>& items, std::size_t i) {
        const Item& item = items[i];
        // Doubled or trailing separators are harmless: an empty item is skipped and leaves the
        // previous entry in place.
        if (item.text.empty()) return true;
        // Tested before the names, so "al" means ALL even if an entry's name begins that way.
        // Reading goes on afterwards, and an unknown name further on still fails the whole list.
        if (abbreviates(item.text, "ALL", 3)) {
            all_ = true;
            return true;
        }
        const int position = resolve(kind_, item.text);
        if (position == kEntryRefused) {
            report_error(quoted_item(kind_, item.text) + " is not allowed");
            return false;
        }
        // An entry's name comes before the transfer keyword; the keyword is tried only when no
        // name matches.
        if (position != kNoEntry) return append(position, item.separator == ':');
        if (kind_ != SearchListKind::Accounts && abbreviates(item.text, transfer_word(kind_), 10)) {
            transfers_ = true;
            return true;
        }
        // With accounts Home and Home+Car, "Home+Car" first adds Home; Car alone is unknown, so
        // the joined text is looked up and its position replaces that of Home. Account lists
        // depend on this, as their items are not joined beforehand.
        if (i > 0 && !previous_text_.empty()) {
            const std::string joined = previous_text_ + item.separator + item.text;
            const int joined_position = resolve(kind_, joined);
            // Only a name that holds the separator is typed this way; any
            // other would take the joined text for its own abbreviation.
            if (joined_position > 0 && previous_appended_ &&
                entry_name(table_of(kind_), joined_position).find(item.separator) !=
                    std::string::npos) {
                positions_.back() = joined_position;
                previous_text_ = joined;
                return true;
            }
        }
        report_error(quoted_item(kind_, item.text) + " is not defined.");
        return false;
    }

    bool append(int position, bool range) {
        if (range && previous_appended_) {
            // Copied before the loop, because each entry added below changes what back() returns.
            const int from = positions_.back();
            for (const int between : usable_entries(table_of(kind_), LookupContext::All)) {
                // Only the entries strictly between the two ends are added here; the far end
                // follows below like any single item. From 2 to 5 this adds 3 and 4, and a range
                // typed backwards, 5 to 2, adds nothing but its end.
                if (between <= from || between >= position) continue;
                // With a limit of 4, a range from 2 to 9 over usable entries keeps 2, 3, 4 and 5,
                // then warns and stops.
                if (static_cast<int>(positions_.size()) >= limit_) {
                    report_warning("Cannot fully expand range requested with ':'.");
                    full_stop_ = true;
                    return true;
                }
                positions_.push_back(between);
            }
        }
        if (static_cast<int>(positions_.size()) >= limit_) {
            report_warning("Too many search items requested; list truncated.");
            full_stop_ = true;
            return true;
        }
        positions_.push_back(position);
        previous_appended_ = true;
        // The full name rather than the typed abbreviation, so that a later join compares complete
        // text.
        previous_text_ = entry_name(table_of(kind_), position);
        previous_text_ = trim(previous_text_);
        return true;
    }

    SearchListKind kind_;
    int limit_;
    std::vector<int> positions_;
    bool all_ = false;
    bool transfers_ = false;
    bool full_stop_ = false;
    bool previous_appended_ = false;
    std::string previous_text_;
};

}  // namespace

bool SearchList::holds(int index) const {
    // An index is looked for in the items only when the list is not ALL, since such a list names
    // none.
    return all() || std::find(items.begin(), items.end(), index) != items.end();
}

int search_item_number(SearchListKind kind, int index) {
    switch (kind) {
        case SearchListKind::Accounts:
            return account_position(index);
        case SearchListKind::Incomes:
            return income_position(index);
        case SearchListKind::Expenses:
            return expense_position(index);
    }
    return 0;
}

bool parse_search_list(SearchListKind kind, std::string_view text, SearchList& list, int limit) {
    const std::string typed = trim(text);
    // Both keywords are tried on the whole text before it is split, so "n" alone means NONE and
    // never reaches the names.
    if (abbreviates(typed, "ALL", 3)) {
        list = SearchList{};
        return true;
    }
    if (abbreviates(typed, "NONE", 4)) {
        list = SearchList{0, {}, false};
        return true;
    }
    // A blank text is no keyword; it becomes one empty item and ends as an empty list, the same as
    // NONE.
    std::vector<Item> items = split_items(typed.substr(0, kListTextMax));
    // Has to come before the reading, or the parts of such a name would be looked up as separate
    // categories.
    if (kind != SearchListKind::Accounts) join_split_names(table_of(kind), items);
    ListReader reader(kind, limit);
    // The caller's list is assigned only after success, so an error leaves it as it was.
    if (!reader.read(items)) return false;
    list = reader.list();
    return true;
}

std::string search_list_text(SearchListKind kind, const SearchList& list) {
    if (list.all()) return "All";
    // With the transfers flag set, an empty list still selects something and shows the transfer
    // word instead.
    if (list.count == 0 && !list.transfers) return "None";
    std::vector<std::string> parts;
    if (list.transfers) parts.emplace_back(transfer_word(kind));
    // The transfer word takes up one of the five places: five entries show by name on their own,
    // but by number beside it.
    const bool by_number = list.count > kMostNamesShown - (list.transfers ? 1 : 0);
    std::string numbers;
    for (const int index : list.items) {
        // The numbers shown are user positions, not the internal indexes held in the list.
        const int position = search_item_number(kind, index);
        if (by_number) {
            if (!numbers.empty()) numbers += ',';
            numbers += std::to_string(position);
        } else {
            parts.push_back(trim(entry_name(table_of(kind), position)));
        }
    }
    if (by_number) parts.push_back(numbers);
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += ", ";
        text += part;
    }
    return text;
}

int search_sort_key(std::string_view text) {
    const std::string typed = trim(text);
    static constexpr std::pair<std::string_view, int> kKeys[] = {
        {"ACC", 7}, {"CAT", 6}, {"PAY", 8}, {"CH", 3}, {"DA", 2}, {"I", 4},
    };
    for (const auto& [keyword, key] : kKeys)
        if (keyword_match(typed, keyword)) return key;
    // 0 tells the caller that no keyword matched; search_sort_name would show it as "Date".
    return 0;
}

std::string_view search_sort_name(int key) {
    switch (key) {
        case 3:
            return "Check Number";
        case 4:
            return "Income/Expense";
        case 6:
            return "Category";
        case 7:
            return "Account";
        case 8:
            return "Payee";
        default:
            return "Date";
    }
}

int search_subtotals(int sort_key, std::string_view text) {
    const std::string typed = trim(text);
    const char first =
        typed.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(typed[0])));
    // Only a sort by date, key 2, offers periods; for the other keys anything that does not begin
    // with Y means no subtotals.
    if (sort_key != 2) return first == 'Y' ? kSubtotalsBySortItem : kSubtotalsNone;
    switch (first) {
        case 'D':
        // A plain yes to a date sort means daily subtotals, so it is shown back as "Day" and not
        // as "Yes".
        case 'Y':
            return kSubtotalsDay;
        case 'W':
            return kSubtotalsWeek;
        case 'M':
            return kSubtotalsMonth;
        case 'Q':
            return kSubtotalsQuarter;
        default:
            return kSubtotalsNone;
    }
}

std::string_view search_subtotals_name(int subtotals) {
    switch (subtotals) {
        case kSubtotalsBySortItem:
            return "Yes";
        case kSubtotalsDay:
            return "Day";
        case kSubtotalsWeek:
            return "Week";
        case kSubtotalsMonth:
            return "Month";
        case kSubtotalsQuarter:
            return "Quarter";
        default:
            return "No";
    }
}

}  // namespace velkor
