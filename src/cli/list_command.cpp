/*
 * Carries out a transaction search from the command line and writes its listing. run_list_command
 * loads the register before it reads the search options, because the default dates come from its
 * calendar and month indexes. The option readers fill one SearchCriteria between them, and a
 * reader that returns false has already told the reason, so the command just stops with
 * kExitFailed. The search, the sort and the listing then take the same criteria in that order.
 */
#include "cli/list_command.h"

#include <array>
#include <climits>
#include <cstdio>

#include "cli/command_run.h"
#include "context/register_calendar.h"
#include "queries/listing_report.h"
#include "queries/report_output.h"
#include "queries/search_criteria.h"
#include "queries/transaction_search.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "values/calendar.h"
#include "values/date_arithmetic.h"
#include "values/date_parse.h"
#include "values/text.h"

namespace velkor {

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be local to this source file.
const char* const kListUsage =
    "Usage: velkor list [options] [DIR]\n"
    "  The transaction search and its listing, as printed to a file.\n"
    "  --account LIST       accounts: All, None, names, numbers, ranges (a:b)\n"
    "  --income LIST        income categories (also \"Xfer Into\")\n"
    "  --expense LIST       expense categories (also \"Xfer Out\")\n"
    "  --payee TEXT         payees that contain TEXT\n"
    "  --from DATE          first date (YYYY-MM-DD or as the program reads it)\n"
    "  --to DATE            last date; both default to the register's span\n"
    "  --unconfirmed        unconfirmed transactions only\n"
    "  --confirmation TEXT  confirmations that contain TEXT\n"
    "  --sort KEY           date, check, income/expense, category, account, payee\n"
    "  --subtotals WHAT     day, week, month, quarter (date sort) or item\n"
    "  --width 80|128       the listing's width (default 80)\n"
    "  --balance            a running balance of the one account searched\n"
    "  --all                list every match, past the search's limit of 1000\n"
    "  -o, --output FILE    write to FILE ('-' for standard output)\n"
    "  -h, --help           show this text\n";

namespace {

// "1991-03-15", or a date as the program reads it.
bool read_date(PrivateRegister& reg, const std::string& text, DayDate& date) {
    int year = 0;
    int month = 0;
    int day = 0;
    char end = 0;
    // The %c at the end catches text after the day: "1991-03-15" converts three fields and is
    // taken here, while "1991-03-15x" converts four and goes on to date_parse.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) == 3) {
        // 1991-02-30 has the right shape but is refused here, without a second reading by
        // date_parse. month_last_day is reached only with a month from 1 to 12.
        const bool real =
            month >= 1 && month <= 12 && day >= 1 && day <= month_last_day(year, month);
        if (!real || !date_from_calendar(year, month, day, date)) {
            command_error(text + " is not a date");
            return false;
        }
        return true;
    }
    const DateParse parsed = date_parse(text);
    if (!parsed.ok) {
        // No error text is made here: what was reported meanwhile is passed on as the reason.
        pass_on_reports(reg);
        return false;
    }
    date = parsed.date;
    return true;
}

// The first and last day of the fiscal year, widened to the earliest and
// latest transaction filed before or after it.
void register_span(DayDate& first, DayDate& last) {
    const RegisterCalendar calendar = register_calendar();
    // An offset of 0 starts the fiscal year in January of calendar.year. An offset of 6 starts it
    // in July of the year before: for 1991, `first` is 1990-07-01 and `last` is 1991-06-30.
    const int first_month = calendar.fiscal_offset + 1;
    const int first_year = first_month == 1 ? calendar.year : calendar.year - 1;
    first = date_encode(first_year, first_month, 1);
    // The last day is the first day of the next fiscal year less one, so month lengths and leap
    // years need no case here.
    date_from_calendar(first_year + 1, first_month, 1, last);
    date_add_days(last, -1, last);
    MonthIndex index;
    for (const int slot : {kSlotPrevious, kSlotFuture}) {
        // An index that cannot be read leaves the span as it is; the search can still run on the
        // fiscal year.
        if (read_month_index(slot, index) < 0) continue;
        for (int i = 0; i < index.count; ++i) {
            const DayDate date = index.dates[static_cast<std::size_t>(i)];
            // A date of 0 or below is passed over, or it would pull the start of the span down to
            // itself.
            if (date < first && date > 0) first = date;
            if (date > last) last = date;
        }
    }
}

// Ties an option to its parser kind and, through pointers to members, to the two criteria fields
// it fills: the list and the text that shows it.
struct ListChoice {
    std::string_view option;
    SearchListKind kind;
    SearchList SearchCriteria::*list;
    std::string SearchCriteria::*shown;
};

constexpr std::array<ListChoice, 3> kListChoices{{
    {"account", SearchListKind::Accounts, &SearchCriteria::accounts,
     &SearchCriteria::accounts_text},
    {"income", SearchListKind::Incomes, &SearchCriteria::incomes, &SearchCriteria::incomes_text},
    {"expense", SearchListKind::Expenses, &SearchCriteria::expenses,
     &SearchCriteria::expenses_text},
}};

bool read_lists(PrivateRegister& reg, const CommandWords& words, SearchCriteria& criteria) {
    for (const ListChoice& choice : kListChoices) {
        SearchList& list = criteria.*choice.list;
        if (words.has(choice.option) &&
            !parse_search_list(choice.kind, words.value(choice.option), list, INT_MAX)) {
            pass_on_reports(reg);
            return false;
        }
        // Done for options that were not given too, so that the shown text then describes the
        // default list.
        criteria.*choice.shown = search_list_text(choice.kind, list);
    }
    pass_on_reports(reg);  // a warning, such as a range cut short
    // Only the accounts must not be empty; an empty income or expense list is let through.
    if (criteria.accounts.count == 0) {
        command_error("at least one account must be searched");
        return false;
    }
    return true;
}

// Starts from the register's whole span and lets an option replace one end, so `--from` alone
// searches to the span's last day. The order is tested last because a single option can also cross
// the default at the other end.
bool read_dates(PrivateRegister& reg, const CommandWords& words, SearchCriteria& criteria) {
    register_span(criteria.first_date, criteria.last_date);
    if (words.has("from") && !read_date(reg, words.value("from"), criteria.first_date))
        return false;
    if (words.has("to") && !read_date(reg, words.value("to"), criteria.last_date)) return false;
    if (criteria.first_date > criteria.last_date) {
        command_error("--from is later than --to");
        return false;
    }
    return true;
}

// The sort key is settled first, since it decides which subtotals are allowed.
bool read_sorting(const CommandWords& words, SearchCriteria& criteria) {
    if (words.has("sort")) {
        criteria.sort_key = search_sort_key(words.value("sort"));
        if (criteria.sort_key == 0) {
            command_error("unknown sort key " + words.value("sort"));
            return false;
        }
    }
    if (!words.has("subtotals")) return true;
    const std::string what = to_upper(words.value("subtotals"));
    const bool by_date = criteria.sort_key == 2;
    // kSubtotalsNone marks a pairing that is not allowed: item with the date sort (key 2), or a
    // period with another sort. `--sort payee --subtotals item` gives kSubtotalsBySortItem;
    // `--sort payee --subtotals week` gives kSubtotalsNone and ends in the last message below.
    criteria.subtotals = what == "ITEM" ? (by_date ? kSubtotalsNone : kSubtotalsBySortItem)
                         : by_date      ? search_subtotals(criteria.sort_key, what)
                                        : kSubtotalsNone;
    // An unknown word is told before a wrong pairing, or `--subtotals year` would be answered with
    // advice about the sort.
    if (what != "ITEM" && what != "DAY" && what != "WEEK" && what != "MONTH" && what != "QUARTER") {
        command_error("--subtotals takes day, week, month, quarter or item");
        return false;
    }
    if (criteria.subtotals == kSubtotalsNone) {
        command_error(by_date ? "--subtotals item needs a sort other than date"
                              : "--subtotals by period needs the date sort");
        return false;
    }
    return true;
}

bool read_filters(const CommandWords& words, SearchCriteria& criteria) {
    if (words.has("payee")) {
        const std::string payee = trim(words.value("payee"));
        // Text that is all blanks trims to nothing and leaves the filter off.
        criteria.payee_filter = !payee.empty();
        criteria.payee_phrase = fit(payee, 20);
    }
    criteria.unconfirmed_only = words.has("unconfirmed");
    if (words.has("confirmation")) {
        // Tested before the text is looked at, so the pair is refused even when the confirmation
        // is blank.
        if (criteria.unconfirmed_only) {
            command_error("--confirmation and --unconfirmed exclude each other");
            return false;
        }
        const std::string text = trim(words.value("confirmation"));
        criteria.confirmation_filter = !text.empty();
        criteria.confirmation_text = fit(text, 6);
    }
    return true;
}

bool read_criteria(PrivateRegister& reg, const CommandWords& words, SearchCriteria& criteria) {
    // Raises the limit to 32767; without `--all` the criteria keep their own.
    if (words.has("all")) criteria.result_limit = INT16_MAX;
    criteria.printed_output = words.has("balance");
    return read_lists(reg, words, criteria) && read_dates(reg, words, criteria) &&
           read_sorting(words, criteria) && read_filters(words, criteria);
}

}  // namespace

int run_list_command(const CommandWords& words) {
    const std::string width = words.value("width", "80");
    // Checked before the register is opened, so a wrong width costs no loading.
    if (width != "80" && width != "128") return command_error("--width takes 80 or 128");
    std::string operand;
    if (!register_operand(words, 0, operand)) return kExitFailed;
    PrivateRegister reg;
    if (!load_command_register(reg, operand, true)) return kExitFailed;
    SearchCriteria criteria;
    if (!read_criteria(reg, words, criteria)) return kExitFailed;
    SearchProgress no_progress;
    const bool found = search_transactions(criteria, no_progress);
    pass_on_reports(reg);
    if (!found) return kExitFound;
    // `--balance` only asks, through printed_output; whether the criteria allow a running balance
    // is read from balance_mode once the search has run.
    if (words.has("balance") && !criteria.balance_mode)
        return command_error(
            "a running balance needs one account other than CASH, all categories, no payee or "
            "confirmation text and no subtotals");
    sort_search_results(criteria);
    TextOutput out;
    write_listing(criteria, width == "128", out);
    return write_command_result(printout_text(out.text()), words, reg);
}

}  // namespace velkor
