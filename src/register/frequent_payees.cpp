#include "register/frequent_payees.h"

#include <string>

#include "register/filing.h"
#include "register/ledger.h"
#include "values/number_parse.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kPayeeWidth = 20;
constexpr int kCheckWidth = 6;

bool counts_as_income(int kind) { return kind == Deposit || kind == IncomeSplitPart; }

bool counts_as_expense(int kind) {
    return kind == Payment || kind == ExpenseSplitHeader || kind == ExpenseSplitPart;
}

std::string deposit_payee(int category) {
    const std::vector<Category>& incomes = ledger().incomes;
    const std::string name = category >= 0 && category < static_cast<int>(incomes.size())
                                 ? incomes[category].name
                                 : spaces(10);
    return fit("Deposit <-" + name, kPayeeWidth);
}

int find_entry(const FrequentPayeeList& list, bool expense, int category,
               const std::string& payee) {
    for (int p = 0; p < list.count; ++p) {
        const FrequentPayee& entry = list.entries[p];
        if (entry.category == category && entry.payment_side == expense && entry.payee == payee)
            return p;
    }
    return -1;
}

// The place a new entry takes: the next free one, or, in a full list, the next
// entry used at most once; the busier ones passed over count one less.
int place_for_new_entry(FrequentPayeeList& list) {
    if (list.count < kPayeeCount) {
        list.replace_position = list.count++;
        return list.replace_position;
    }
    for (;;) {
        const int p = (list.replace_position + 1) % kPayeeCount;
        list.replace_position = static_cast<std::int16_t>(p);
        FrequentPayee& entry = list.entries[p];
        if (entry.use_count <= 1) return p;
        --entry.use_count;
        list.changed[p] = true;
    }
}

}  // namespace

void keep_frequent_payee(const Xact& xact) {
    FrequentPayeeList* list = ledger().payees.get();
    if (!list) return;
    const bool expense = counts_as_expense(xact.kind);
    if (!expense && !counts_as_income(xact.kind)) return;
    const std::string payee = expense ? fit(xact.payee, kPayeeWidth) : deposit_payee(xact.category);

    const int known = find_entry(*list, expense, xact.category, payee);
    if (known >= 0) {
        ++list->entries[known].use_count;
        list->changed[known] = true;  // the count is kept in the file
        return;
    }
    const int p = place_for_new_entry(*list);
    FrequentPayee& entry = list->entries[p];
    entry.payee = payee;
    entry.check_text = is_numeric_text(xact.check_number) ? spaces(kCheckWidth)
                                                          : fit(xact.check_number, kCheckWidth);
    entry.category = xact.category;
    entry.account = xact.account;
    entry.payment_side = expense;
    entry.use_count = 1;
    entry.amount = xact.amount;
    list->changed[p] = true;
}

void keep_frequent_payees_when_filing() {
    set_frequent_payee_hook([](const XactLine& line) { keep_frequent_payee(line); });
}

}  // namespace velkor
