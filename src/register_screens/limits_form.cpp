/*
 * Runs the form for the four register limits and works out how much memory further growth would
 * take. limits_form seeds a LimitValues with the caller's limits and hangs it on the form as
 * owner; the field checks read and update it through that pointer, and it is copied back to the
 * caller after Go. The side column is drawn once, between opening and running the form. The memory
 * estimate stands apart from the typed numbers and works from the ledger's limits.
 */
#include "register_screens/limits_form.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "context/messages.h"
#include "register/ledger.h"
#include "ui/alerts.h"
#include "ui/colours.h"
#include "ui/form.h"
#include "ui/form_completion.h"
#include "ui/screen.h"
#include "values/number_format.h"
#include "values/number_parse.h"

namespace velkor {

namespace {

// Bytes counted for one more account and one more category in the memory estimate; the form checks
// do not use them.
constexpr int kAccountBytes = 216;
constexpr int kCategoryBytes = 168;

// The order is shared: these values index accepted, kLowest, the form's fields and the rows of the
// side column, so a change here must be made in each of them.
enum LimitField { kMonthField, kAccountField, kIncomeField, kExpenseField, kFieldCount };

// The values each field last accepted, for the sum test.
struct LimitValues {
    // A refused number is not stored, so the entry keeps the last good value while the field shows
    // another.
    std::array<int, kFieldCount> accepted{};
};

// owner points at a local variable of limits_form, so this holds just while that call is running.
LimitValues& values_of(Form& form) { return *static_cast<LimitValues*>(form.owner); }

// In field order: 50 transactions per month, 2 accounts, 3 income and 10 expense categories.
constexpr std::array<int, kFieldCount> kLowest = {50, 2, 3, 10};

// Reads the field's number, raising it to the field's lowest value (and
// showing the raised value); false after the Error when it is too high.
bool check_limit(Form& form, int field) {
    FormField& f = form.fields[static_cast<size_t>(field)];
    // Clamping to 0 to 32767 comes before narrowing from long, so a very long number cannot wrap
    // round to a small one that would pass the tests below.
    int value = static_cast<int>(std::clamp<long>(whole_number_parse(f.value), 0, 32767));
    // A number that is too low is raised without a message, while one that is too high is refused.
    // Typing 20 for the transactions per month leaves 50 in the field.
    if (value < kLowest[static_cast<size_t>(field)]) {
        value = kLowest[static_cast<size_t>(field)];
        f.value = integer_text(static_cast<std::int16_t>(value), "###");
        form_redraw_field(form, field);
    }
    std::array<int, kFieldCount>& accepted = values_of(form).accepted;
    if (field == kMonthField && value > kMaxMonthCapacity) {
        report_error("Maximum transactions per month cannot exceed 1500.");
        return false;
    }
    if (field == kAccountField && value > kMaxAccounts) {
        report_error("Total number of accounts cannot exceed 250.");
        return false;
    }
    if (field == kIncomeField || field == kExpenseField) {
        // The other category field counts with its last accepted value, not with what it shows.
        // With 400 income and 599 expense categories accepted, raising income to 500 is refused
        // (1099) until the expense field has been accepted at 499 or less.
        const int other = accepted[field == kIncomeField ? kExpenseField : kIncomeField];
        if (value + other > kMaxCategories) {
            report_error("Total number of categories (Income + Expense) cannot exceed 999.");
            return false;
        }
    }
    accepted[static_cast<size_t>(field)] = value;
    return true;
}

// For a reason other than acceptance the field passes unchecked, so a number out of range does not
// hold the user there.
bool check_current(Form& form, int reason) {
    return reason != kCheckAccept || check_limit(form, form.current);
}

bool go(Form& form) { return form_go_checking(form, check_limit, kFieldCount); }

bool available_memory(Form&) {
    memory_estimate();
    return true;
}

// The row, 3 + field, matches the offset in draw_side_column, which keeps each label level with
// its used and limit figures.
FormField limit_field(int field, const char* label, int width, const char* help, int value) {
    return ring_field(field, kFieldCount, 3 + field, 2, label, width, std::to_string(value), help,
                      check_current);
}

// Both forms put the limit after seven characters, so it lines up under its heading: 12 of 250
// gives " 12    250", and a register being created gives " -     250".
std::string side_row(bool creating, int used, int limit) {
    char text[32];
    if (creating) {
        std::snprintf(text, sizeof text, " -     %3d", limit);
    } else {
        std::snprintf(text, sizeof text, "%3d    %3d", used, limit);
    }
    return text;
}

// Needs the form opened first, as its place is taken from the form's origin. While creating, the
// counts gathered from the header are not shown, since side_row prints a dash for them.
void draw_side_column(const Form& form, int used_n, bool creating, const RegisterLimits& shown) {
    const std::uint8_t attr = role_attr(role::Interior);
    const int top = form.origin_row;
    const int left = form.origin_col;
    put_str(top + 1, left + 41, attr, "  Current");
    put_str(top + 2, left + 41, attr, "Used   Limit");
    const RegisterHeader& h = ledger().header;
    const std::array<int, kFieldCount> used = {used_n, h.accounts_used, h.income_used,
                                               h.expense_used};
    const std::array<int, kFieldCount> limit = {shown.month_capacity, shown.account_slots,
                                                shown.income_slots, shown.expense_slots};
    for (int row = 0; row < kFieldCount; ++row)
        put_str(top + 3 + row, left + 42, attr, side_row(creating, used[row], limit[row]));
}

// Never negative: limits already at or above the maximum leave room for 0 more.
std::int64_t further_accounts(const RegisterLimits& limits) {
    return std::max(0, kMaxAccounts - limits.account_slots);
}

// Income and expense share one maximum, so 20 income and 79 expense categories leave 900 of the
// 999.
std::int64_t further_categories(const RegisterLimits& limits) {
    return std::max(0, kMaxCategories - limits.income_slots - limits.expense_slots);
}

// Bytes for the accounts and categories that the limits could still grow by.
std::int64_t memory_need(const RegisterLimits& limits) {
    return kAccountBytes * further_accounts(limits) + kCategoryBytes * further_categories(limits);
}

}  // namespace

bool limits_form(int used_n, RegisterLimits& limits, bool creating) {
    LimitValues values;
    // Seeded with the starting limits so that the sum test has a number for the other category
    // field before the user has been there.
    values.accepted = {limits.month_capacity, limits.account_slots, limits.income_slots,
                       limits.expense_slots};
    Form form;
    form.title = " Register File Limits ";
    form.top = 5;
    form.height = 11;
    form.width = 57;
    form.button_style = kButtonsAlongBottom;
    form.owner = &values;
    form.fields = {
        limit_field(kMonthField, "Transactions per Month", 4,
                    "Maximum number of transactions expected during any month. May be changed "
                    "later.",
                    limits.month_capacity),
        limit_field(kAccountField, "Accounts", 3,
                    "Number of accounts to be tracked. May be changed later.",
                    limits.account_slots),
        limit_field(kIncomeField, "Income Categories", 3,
                    "Number of income categories to be declared - may be changed later.",
                    limits.income_slots),
        limit_field(kExpenseField, "Expense Categories", 3,
                    "Number of expense categories to be declared - may be changed later.",
                    limits.expense_slots),
    };
    form.active_count = kFieldCount;
    form.buttons = {{"Go", go, kButtonGo, true},
                    {"Available Memory", available_memory, 0},
                    {"Quit", form_quit, kButtonQuit, true}};
    const int slot = open_form(form);
    if (slot == 0) return false;
    // For a loaded register the column shows the ledger's limits, which can differ from the values
    // the form starts with when it is shown again after an adjustment.
    draw_side_column(form, used_n, creating, creating ? limits : ledger().header.limits);
    bool done = false;
    run_form(slot, done);
    close_form(slot);
    if (form.cancelled) return false;
    limits = {values.accepted[kMonthField], values.accepted[kAccountField],
              values.accepted[kIncomeField], values.accepted[kExpenseField]};
    return true;
}

std::string memory_estimate_text(const RegisterLimits& limits, std::int64_t free_bytes) {
    const std::int64_t categories = further_categories(limits);
    const std::int64_t accounts = further_accounts(limits);
    const std::int64_t need = memory_need(limits);
    if (free_bytes >= need) {
        return "There is sufficient free memory for the maximum number of accounts (250) and "
               "categories (999).";
    }
    // How many items of the given size fit in the room, at most the number still allowed; no room,
    // or less than none, gives 0.
    const auto fit = [](std::int64_t room, std::int64_t bytes, std::int64_t most) {
        return room <= 0 ? 0 : std::min(most, room / bytes);
    };
    // Two ways to share the memory: categories first with accounts in what is left, then the
    // reverse. For 20000 bytes with 100 categories and 50 accounts still possible, the first gives
    // 100 and 3200 / 216 = 14 accounts, the second 50 accounts and 9200 / 168 = 54 categories.
    const std::int64_t c1 = fit(free_bytes, kCategoryBytes, categories);
    const std::int64_t a1 = fit(free_bytes - kCategoryBytes * c1, kAccountBytes, accounts);
    const std::int64_t a2 = fit(free_bytes, kAccountBytes, accounts);
    const std::int64_t c2 = fit(free_bytes - kAccountBytes * a2, kCategoryBytes, categories);
    char text[160];
    std::snprintf(text, sizeof text,
                  "There is sufficient memory for an additional:\n\n%lld categories and %lld "
                  "accounts\nOR\n%lld categories and %lld accounts etc.",
                  static_cast<long long>(c1), static_cast<long long>(a1),
                  static_cast<long long>(c2), static_cast<long long>(a2));
    return text;
}

// No practical bound on memory here: the whole need counts as free.
void memory_estimate() {
    const RegisterLimits& limits = ledger().header.limits;
    // With the need itself passed as free memory the test in memory_estimate_text holds, so the
    // box shows the message about sufficient memory and not the two-way split.
    show_message(0, memory_estimate_text(limits, memory_need(limits)));
}

}  // namespace velkor
