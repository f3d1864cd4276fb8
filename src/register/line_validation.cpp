#include "register/line_validation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/open_register.h"
#include "register/record_io.h"
#include "values/date_text.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kBadMarkPosition = 17;  // "*BAD" stands over payee characters 17 to 20

// The index is tested before the table is read, and entry 0 does not pass: with 31 entries, 1 to
// 30 can.
bool is_defined_category(const std::vector<Category>& table, int index) {
    return index >= 1 && index < static_cast<int>(table.size()) && table[index].defined;
}

// An income or expense category that names no defined category becomes the
// side's miscellaneous category; 0 (no category) stays.
bool repair_category(XactLine& line, int kind) {
    const Ledger& led = ledger();
    const std::vector<Category>* table = nullptr;
    ReservedCategory fallback{};
    if (kind == Deposit || kind == IncomeSplitPart) {
        table = &led.incomes;
        fallback = ReservedCategory::IncomeMisc;
    } else if (kind == Payment || kind == ExpenseSplitPart) {
        table = &led.expenses;
        fallback = ReservedCategory::ExpenseMisc;
    } else {
        return false;
    }
    if (line.category == 0 || is_defined_category(*table, line.category)) return false;
    line.category = static_cast<std::int16_t>(reserved_category(fallback));
    return true;
}

bool repair_account(XactLine& line) {
    const std::vector<Account>& accounts = ledger().accounts;
    const bool defined = line.account >= 1 && line.account < static_cast<int>(accounts.size()) &&
                         accounts[line.account].defined;
    if (defined) return false;
    line.account = static_cast<std::int16_t>(cash_account());
    return true;
}

bool repair_confirmation(XactLine& line, int kind) {
    const auto before = line.confirmation;
    if ((kind == IncomeSplitPart || kind == ExpenseSplitPart) && line.confirmation.blank())
        line.confirmation = "Split ";
    line.confirmation.pad();
    return line.confirmation != before;
}

// An unknown kind: the line becomes a void transaction that validation of the
// register will drop, with references that stay inside the tables.
void make_void(XactLine& line, int place) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "Unknown transaction type on %s; Type=%d; Record#=%d; Index=%d",
                  date_text(line.date, kDateStyleShort).c_str(), line.kind, line.number, place);
    report_error(text);

    const Ledger& led = ledger();
    line.kind = VoidXact;
    std::string payee = fit(line.payee, 20);
    payee.replace(kBadMarkPosition - 1, 4, "*BAD");
    line.payee = payee;
    line.amount = 0;
    line.comment = 0;
    const int accounts = static_cast<int>(led.accounts.size()) - 1;
    if (line.account < 0 || line.account > accounts) line.account = 0;
    // The kind no longer tells which table the category belongs to; keep it
    // only when it lies inside both.
    const int categories = static_cast<int>(std::min(led.incomes.size(), led.expenses.size())) - 1;
    if (line.category < 0 || line.category > categories) line.category = 0;

    LineValidationState& state = open_register().line_validation;
    if (!state.validate_hint_shown) {
        state.validate_hint_shown = true;
        report_warning(
            "Do a \"Validate Register File\" to discard this and any other bad transactions.");
    }
}

struct LineCheck {
    bool sound;
    bool repaired;  // the line differs from what it was
};

// The tests ignore the sign of the kind. A line that is already void is unsound but not repaired,
// so reading it causes no rewrite, whereas one that make_void has just changed is both unsound and
// repaired.
LineCheck check_line(XactLine& line, int place) {
    const int kind = std::abs(line.kind);
    const bool category_repaired = repair_category(line, kind);
    if (kind == EmptyXact) return {true, false};
    if (kind == VoidXact) return {false, false};
    if (!is_valid_kind(kind)) {
        make_void(line, place);
        return {false, true};
    }
    // The repairs run one by one into their own variables; calls joined with || would stop at the
    // first that changed something.
    const bool account_repaired = repair_account(line);
    const bool confirmation_repaired = repair_confirmation(line, kind);
    const bool repaired = category_repaired || account_repaired || confirmation_repaired;
    return {!repaired, repaired};
}

}  // namespace

bool validate_line(XactLine& line, int place) { return check_line(line, place).sound; }

bool read_line(int record, XactLine& line, int place) {
    if (record == 0) line = empty_line();
    if (record < 1 || record > ledger().header.record_count) return false;
    // Read into the line itself, whose text fields keep their storage.
    if (!read_xact(record, line)) return false;
    line.number = static_cast<std::int16_t>(record);
    if (check_line(line, place).repaired && !ledger().read_only) write_xact(record, line);
    return true;
}

}  // namespace velkor
