/*
 * Sorts each statement line into an outcome by comparing it with the account's lines in the
 * register. decide_lines collects those once, then goes through the statement in order: remembered
 * identities first, then dates outside the fiscal year, and the rest to decide, which tries looser
 * and looser tests. The `taken` flags last for the whole run, so a register line once matched is
 * not offered again and earlier statement lines choose first.
 */
#include "statements/statement_match.h"

#include <algorithm>
#include <cstdlib>

#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/record_io.h"
#include "values/month_slots.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kMatchDays = 5;

std::string stored_text(const std::string& text, int width) {
    std::string plain;
    for (const char c : text)
        plain +=
            static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e ? '?' : c;
    return fit(plain, width);
}

// Compares in the stored form, because the register holds only what fits its field. Two blank
// numbers agree.
bool same_check(const Xact& xact, const StatementLine& line) {
    return trim(xact.check_number) == trim(stored_check_number(line.check_number));
}

using Taken = std::vector<bool>;

// The untaken lines of the same amount that `fits` accepts.
template <typename Fits>
std::vector<std::size_t> candidates(const std::vector<AccountLine>& lines, const Taken& taken,
                                    const StatementLine& line, Fits fits) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!taken[i] && lines[i].signed_amount == line.amount && fits(lines[i].xact))
            found.push_back(i);
    return found;
}

// Each later test runs only if the earlier ones found nothing. One candidate left at the end is
// matched and marked as taken; with several, the line stays Added and carries them all.
LineDecision decide(const StatementLine& line, const std::vector<AccountLine>& lines,
                    Taken& taken) {
    LineDecision decision{&line, LineOutcome::Added, {}};
    const std::string payee = stored_payee(line.payee);
    // Lines exactly alike are one as good as another: the first is taken.
    std::vector<std::size_t> found = candidates(lines, taken, line, [&](const Xact& x) {
        return x.date == line.date && x.payee == payee && same_check(x, line);
    });
    if (found.size() > 1) found = {found.front()};
    // The date plays no part here. Two lines with the same number and amount end the search too,
    // and the statement line is then added.
    if (found.empty() && !trim(line.check_number).empty())
        found = candidates(lines, taken, line, [&](const Xact& x) { return same_check(x, line); });
    // For a line dated on day 100, days 95 to 105 fit and 106 does not. A check number missing on
    // either side is no obstacle, but two different numbers are.
    if (found.empty())
        found = candidates(lines, taken, line, [&](const Xact& x) {
            return std::abs(x.date - line.date) <= kMatchDays &&
                   (trim(x.check_number).empty() || trim(line.check_number).empty() ||
                    same_check(x, line));
        });
    for (const std::size_t i : found)
        decision.candidates.push_back(lines[i].xact);
    if (found.size() == 1) {
        taken[found[0]] = true;
        decision.outcome = LineOutcome::Matched;
    }
    return decision;
}

}  // namespace

std::string stored_payee(const std::string& payee) { return stored_text(payee, 20); }
std::string stored_check_number(const std::string& check_number) {
    return stored_text(check_number, 6);
}

// Goes through the months from the previous slot to the future one, filling the ledger's shared
// month index anew for each; a month that does not read is passed over. Kinds of zero or below,
// such as deleted transactions, are left out.
std::vector<AccountLine> account_lines(int account) {
    std::vector<AccountLine> lines;
    MonthIndex& index = ledger().month_index;
    for (int slot = kSlotPrevious; slot <= kSlotFuture; ++slot) {
        if (read_month_index(slot, index) < 0) continue;
        for (int e = 0; e < index.count; ++e) {
            Xact xact;
            if (!read_xact(index.records[e], xact) || xact.kind <= 0) continue;
            if (xact.account != account || !has_own_amount(xact.kind)) continue;
            const bool in = is_deposit_side(xact.kind);
            if (!in && !is_payment_side(xact.kind)) continue;
            // Gives the amount the statement's sign, so that the two can be compared directly: a
            // payment of 1250 becomes -1250.
            lines.push_back({xact, in ? xact.amount : -xact.amount});
        }
    }
    return lines;
}

// The decisions hold pointers to the statement's lines, so the statement must outlive them and its
// lines must not be moved.
std::vector<LineDecision> decide_lines(const Statement& statement, int account,
                                       const std::set<std::string>& known) {
    const std::vector<AccountLine> lines = account_lines(account);
    Taken taken(lines.size(), false);
    std::vector<LineDecision> decisions;
    for (const StatementLine& line : statement.lines) {
        const int slot = date_month_slot(line.date);
        // Tested before the date, so a remembered line is Known even when it falls outside the
        // year.
        if (known.count(line.identity)) {
            decisions.push_back({&line, LineOutcome::Known, {}});
        } else if (slot == kSlotPrevious || slot == kSlotFuture) {
            decisions.push_back(
                {&line,
                 slot == kSlotPrevious ? LineOutcome::BeforeYear : LineOutcome::AfterYear,
                 {}});
        } else {
            decisions.push_back(decide(line, lines, taken));
        }
    }
    return decisions;
}

}  // namespace velkor
