/*
 * Turns the typed line into signed category codes and those codes into monthly sums for the plot.
 * Two numberings meet here: users count incomes first and expenses straight after, while codes put
 * expenses above kTrendExpenseBase and the totals above those. read_trend_selection resolves names
 * and numbers to codes, and trend_series later looks the codes up again in the ledger. Entries are
 * capped at kTrendMaxEntries.
 */
#include "reports/trend_selection.h"

#include <cstring>

#include "register/ledger.h"
#include "register/name_lookup.h"
#include "values/month_slots.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr std::string_view kSeparators = "+-,:";

struct Special {
    const char* text;
    int code;
};
constexpr Special kSpecials[] = {{"all Incomes", kTrendAllIncomes},
                                 {"all Expenses", kTrendAllExpenses},
                                 {"Step thru categories", kTrendStep}};

int income_count() { return ledger().header.income_used; }
int expense_count() { return ledger().header.expense_used; }

// Returns a pointer into the ledger, or null for a position without a category and for an
// undefined one.
const Category* category_of(int code) {
    const bool expense = code > kTrendExpenseBase && code < kTrendAllIncomes;
    const int position = expense ? code - kTrendExpenseBase : code;
    const int index = expense ? expense_at(position) : income_at(position);
    if (index == 0) return nullptr;
    const Category& category = expense ? ledger().expenses[index] : ledger().incomes[index];
    return category.defined ? &category : nullptr;
}

// The code of a category number: incomes 1 to I, then the expenses.
int code_of_number(long number) {
    if (number >= 1 && number <= income_count()) return static_cast<int>(number);
    if (number > income_count() && number <= income_count() + expense_count())
        return kTrendExpenseBase + static_cast<int>(number) - income_count();
    return 0;
}

// The category number of a code, the inverse of code_of_number.
int number_of_code(int code) {
    return code > kTrendExpenseBase ? code - kTrendExpenseBase + income_count() : code;
}

bool all_digits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The code an entry names, 0 when it names nothing defined.
int code_of_entry(const std::string& entry) {
    // The order decides what wins: special names, then numbers, then income names, then expense
    // names. The length test demands the full special text, so an abbreviation falls through to
    // the name lookup.
    for (const Special& special : kSpecials) {
        if (agree_ignoring_case(entry, special.text) && entry.size() == std::strlen(special.text))
            return special.code;
    }
    if (all_digits(entry)) {
        // More than four digits count as 0, which names nothing and keeps std::stol from
        // overflowing.
        const long number = entry.size() > 4 ? 0 : std::stol(entry);
        // The special codes can be typed as numbers too and are tested before category numbers.
        if (number == kTrendAllIncomes || number == kTrendAllExpenses || number == kTrendStep)
            return static_cast<int>(number);
        const int code = code_of_number(number);
        return code && category_of(code) ? code : 0;
    }
    NameMatch income = match_name(NameTable::Incomes, entry, LookupContext::All);
    // When several names match, the first candidate is taken; expenses are searched just when no
    // income matches.
    if (!income.candidates.empty()) return income.candidates.front();
    NameMatch expense = match_name(NameTable::Expenses, entry, LookupContext::All);
    if (!expense.candidates.empty()) return kTrendExpenseBase + expense.candidates.front();
    return 0;
}

// Adds the categories after `from` up to `to` (either way round), skipping
// undefined ones; false when the selection filled up first.
bool expand_range(TrendSelection& selection, int from, int to, int sign) {
    const int first = number_of_code(from);
    const int last = number_of_code(to);
    const int step = last >= first ? 1 : -1;
    // Walks user numbers, not codes, so a range can cross from incomes into expenses. The start is
    // already in the list: 3:6 adds 4, 5, 6, then 6:3 would add 5, 4, 3, and 3:3 adds nothing.
    for (int number = first + step; number != last + step; number += step) {
        const int code = code_of_number(number);
        if (!code || !category_of(code)) continue;
        if (selection.entries.size() >= kTrendMaxEntries) return false;
        selection.entries.push_back({code, sign});
    }
    return true;
}

bool is_category(int code) { return code >= 1 && code < kTrendAllIncomes; }

}  // namespace

TrendSelection read_trend_selection(std::string_view line) {
    TrendSelection selection;
    // The first entry has no separator before it and counts as added.
    char separator = '+';
    std::size_t start = 0;
    // Equality is allowed for a line that ends in a separator; the rest is then an empty entry and
    // is skipped.
    while (start <= line.size()) {
        const std::size_t end = line.find_first_of(kSeparators, start);
        const std::string entry =
            trim(line.substr(start, end == std::string_view::npos ? line.npos : end - start));
        // An empty entry is skipped but its separator still gives way to the next one, so in
        // "Rent, -Food" the minus applies to Food.
        if (!entry.empty()) {
            const int code = code_of_entry(entry);
            if (code == 0) {
                selection.error = "Category '" + entry + "' is not defined";
                return selection;
            }
            // A colon makes a range just between two real categories. Next to a total it acts like
            // a comma.
            const bool range = separator == ':' && !selection.entries.empty() &&
                               is_category(selection.entries.back().code) && is_category(code);
            if (range) {
                const TrendEntry previous = selection.entries.back();
                // The whole range takes the sign of its start: "-3:5" subtracts 3, 4 and 5.
                if (!expand_range(selection, previous.code, code, previous.sign)) {
                    selection.warning = "Cannot fully expand range requested with ':'.";
                    break;
                }
            } else {
                if (selection.entries.size() >= kTrendMaxEntries) break;
                selection.entries.push_back({code, separator == '-' ? -1 : 1});
            }
        }
        if (end == std::string_view::npos) break;
        separator = line[end];
        start = end + 1;
    }
    return selection;
}

// The fixed names are ten characters long, which fills columns 2 to 11 of the plot's panel up to
// the axis labels.
std::string trend_entry_name(int code) {
    switch (code) {
        case kTrendAllIncomes:
            return "Income Tot";
        case kTrendAllExpenses:
            return "ExpenseTot";
        case kTrendStep:
            return "Step Thru ";
    }
    const Category* category = is_category(code) ? category_of(code) : nullptr;
    return category ? category->name : "UnknownCat";
}

TrendSeries trend_series(const std::vector<TrendEntry>& entries, std::string& error) {
    TrendSeries series;
    for (const TrendEntry& entry : entries) {
        // Row 0 of each table holds its total, so the two totals are read like ordinary
        // categories.
        const Category* category = entry.code == kTrendAllIncomes    ? &ledger().incomes[0]
                                   : entry.code == kTrendAllExpenses ? &ledger().expenses[0]
                                   : is_category(entry.code)         ? category_of(entry.code)
                                                                     : nullptr;
        if (!category) {
            error = "Unknown category '" + std::to_string(entry.code) +
                    "' encountered computing plot data";
            // An unknown code is left out and the rest are still summed; with several of them,
            // `error` names the last.
            continue;
        }
        for (int position = 1; position <= 12; ++position) {
            // The series is stored in fiscal order but the ledger by month slot, so each position
            // is converted before reading.
            const int slot = fiscal_to_slot(position);
            // Signs combine the entries: 500 added and 200 subtracted in the same month plot as
            // 300.
            series.actual[position] += entry.sign * category->amounts[kActualBase + slot];
            series.budget[position] += entry.sign * category->amounts[kBudgetBase + slot];
        }
    }
    return series;
}

}  // namespace velkor
