#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "values/types.h"

namespace velkor {

// The categories a trend plot adds up, as typed: names or numbers with
// signs, ranges "3:6", and the specials.

// Codes of the entries: income categories 1 to 1000 by user position,
// expense categories 1001 onwards, and the specials.
constexpr int kTrendExpenseBase = 1000;
constexpr int kTrendAllIncomes = 2001;
constexpr int kTrendAllExpenses = 2002;
constexpr int kTrendStep = 2004;
constexpr std::size_t kTrendMaxEntries = 20;

struct TrendEntry {
    int code = 0;
    int sign = 1;
};

struct TrendSelection {
    std::vector<TrendEntry> entries;
    std::string error;    // why the line was refused; empty when it was read
    std::string warning;  // told, but the selection stands (a range was cut)
};

// Reads a selection line. Numbers count the income categories first, then
// the expense categories; a name is looked up among the incomes, then the
// expenses. Every category named must be defined.
TrendSelection read_trend_selection(std::string_view line);

// The name shown in the plot's panel: the category's, "Income Tot",
// "ExpenseTot", "Step Thru " or "UnknownCat".
std::string trend_entry_name(int code);

// A month of the plotted series, by position in the fiscal year (1 to 12;
// element 0 unused).
struct TrendSeries {
    std::array<MoneySum, 13> actual{};
    std::array<MoneySum, 13> budget{};
};

// The signed sums of the entries' months; "all Incomes" and "all Expenses"
// take the TOTAL entries. A code that names nothing is reported in `error`.
TrendSeries trend_series(const std::vector<TrendEntry>& entries, std::string& error);

}  // namespace velkor
