#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "register/name_lookup.h"
#include "values/types.h"

namespace velkor {

// The criteria of the transaction search: one record for the run of the
// program, so that each search starts from the choices of the last one.

// One of the three lists: all entries, none, or the ones listed (internal
// indices, in the order typed).
struct SearchList {
    static constexpr int kAll = -1;
    int count = kAll;
    std::vector<int> items;
    bool transfers = false;  // transfer lines pass the list's test
    bool all() const { return count == kAll; }
    bool holds(int index) const;
};

enum SearchTotal : int {
    kTotalIncome,
    kTotalExpense,
    kTotalTransfersIn,
    kTotalTransfersOut,
    kTotalUnconfirmedIn,
    kTotalUnconfirmedOut,
    kTotalCount,
};

// Subtotal choices besides 0 (none): by sort item outside the Date sort,
// by period with it.
enum SearchSubtotals : int {
    kSubtotalsNone = 0,
    kSubtotalsBySortItem = 1,
    kSubtotalsDay = 15,
    kSubtotalsWeek = 16,
    kSubtotalsMonth = 17,
    kSubtotalsQuarter = 18,
};

struct SearchCriteria {
    int result_limit = 1000;
    std::vector<std::int16_t> results;  // record numbers, up to the limit
    bool results_cut = false;           // more matched than the limit allows
    bool balance_mode = false;
    MoneySum starting_balance = 0;
    int sort_key = 2;  // SortKey of line_sort.h
    int subtotals = kSubtotalsNone;
    bool payee_filter = false;
    std::string payee_phrase = std::string(20, ' ');
    DayDate first_date = 0;
    DayDate last_date = 0;
    bool unconfirmed_only = false;
    bool confirmation_filter = false;
    std::string confirmation_text = std::string(6, ' ');
    bool printed_output = false;
    bool print_checks = false;
    int list_limit = 20;
    SearchList expenses;
    SearchList incomes;
    SearchList accounts;
    std::array<MoneySum, kTotalCount> totals{};
    // The account of the last "unconfirmed only" question of the form, so
    // that it is asked once per choice of account.
    int questioned_account = 0;
    // The three list fields as the form last showed them, for the listing.
    std::string accounts_text = "All";
    std::string incomes_text = "All";
    std::string expenses_text = "All";
};

// What a list field names: the table, and the kind word of its messages.
enum class SearchListKind { Accounts, Incomes, Expenses };

// Reads a list field's text into `list` (the syntax: "All", "None",
// names or numbers separated by ',', ';', '+' or ':', where ':' asks for a
// range; "Xfer Out" / "Xfer Into" in the category lists). A text that
// names something not allowed or not defined is reported as an error and
// leaves `list` as it was; answers false then. Too many items or a range
// that cannot be completed are reported as warnings and what fits is kept.
bool parse_search_list(SearchListKind kind, std::string_view text, SearchList& list,
                       int limit = 20);

// The field's text for a list: "All", "None", or the names (user numbers
// when more than five items), headed by the transfer word.
std::string search_list_text(SearchListKind kind, const SearchList& list);

// The user number of a list item (an internal index).
int search_item_number(SearchListKind kind, int index);

// Keyword readings of the single-value fields.
int search_sort_key(std::string_view text);  // 0 when refused
std::string_view search_sort_name(int key);
int search_subtotals(int sort_key, std::string_view text);
std::string_view search_subtotals_name(int subtotals);

}  // namespace velkor
