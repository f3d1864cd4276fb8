/*
 * Takes the search criteria through search, summary, sort and one of three outputs: check
 * printing, a printed listing or the register editor. The criteria are one shared object that the
 * form fills, the search adds results to and the output reads. Two ways lead in: the form loop of
 * view_edit_transactions() and list_item(), which borrows the criteria for a category summary
 * amount and puts them back. Check printing also keeps a job flag in the session, because the
 * editor calls print_line_check() with nothing but a line.
 */
#include "xacts/search/search_command.h"

#include <cstdint>

#include "context/messages.h"
#include "output/check_offer.h"
#include "output/check_run.h"
#include "printing/check_layout.h"
#include "printing/listing_print.h"
#include "queries/check_payments.h"
#include "queries/search_criteria.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "reports/category_summary.h"
#include "session/screen_session.h"
#include "xacts/editor/register_editor.h"
#include "xacts/search/search_form.h"
#include "xacts/search/search_run.h"
#include "xacts/search/search_summary.h"

namespace velkor {

namespace {

// The print job of the checks printed from the search's listing.
struct CheckJob {
    // 0 means there is no job to print to, and print_line_check() then prints nothing.
    std::int16_t ok = 0;
};

std::int16_t& check_job() { return screen_session().remembered<CheckJob>().ok; }

// Print Checks mode: one check from an editor line. A refund or a line of
// nothing makes no check.
bool print_line_check(const XactLine& line) {
    if (!check_qualifies(line) || line.date <= 0) {
        report_warning("A check is printed only for a payment of more than nothing.");
        return false;
    }
    std::int16_t& job_ok = check_job();
    if (job_ok == 0) return false;
    const CheckToPrint check{line.account, line.date,         line.payee,
                             line.amount,  line.check_number, line.comment};
    // The flag is tested again after printing, so a job that ended during this check also answers
    // false.
    return print_run_check(check, job_ok) && job_ok != 0;
}

// Goes through the results once before the run opens, because open_check_run() must be told up
// front whether addresses are printed. One qualifying payment from an account whose format prints
// them is enough.
void print_checks(const SearchCriteria& criteria) {
    bool uses_addresses = false;
    for (const std::int16_t record : criteria.results) {
        Xact xact;
        // Records that cannot be read or make no check have no say in this.
        if (!read_xact(record, xact) || !check_qualifies(xact)) continue;
        uses_addresses =
            uses_addresses ||
            check_prints_address(
                ledger().accounts[static_cast<std::size_t>(xact.account)].check_format);
    }
    std::int16_t& job_ok = check_job();
    // A run that did not open is not closed either, and the editor is not shown.
    if (!open_check_run(uses_addresses, job_ok)) return;
    EditorRequest request;
    request.mode = EditorMode::PrintChecks;
    request.list = criteria.results;
    request.print_check = print_line_check;
    run_register_editor(request);
    close_check_run(job_ok);
}

void deliver(SearchCriteria& criteria) {
    // Tested first, so checks take precedence over a listing when both are set.
    if (criteria.print_checks) return print_checks(criteria);
    if (criteria.printed_output) return print_listing(criteria);
    EditorRequest request;
    request.mode = EditorMode::Edit;
    request.list = criteria.results;
    run_register_editor(request);
}

// The search, its summary, the sort and the output; false when nothing was
// delivered.
bool search_and_deliver(SearchCriteria& criteria) {
    if (!run_search(criteria) || !show_search_summary(criteria)) return false;
    // Before the output, which takes the results in the order they have by then.
    sort_search_results(criteria);
    deliver(criteria);
    return true;
}

// The transactions behind a category summary amount: one item over the
// months the summary shows, listed by the output the criteria name.
void list_item(const ListingRequest& request) {
    SearchCriteria& criteria = search_criteria();
    // A full copy, results included, so the user's own search is the same after the listing.
    const SearchCriteria saved = criteria;
    // A default SearchList sets no limit, whereas SearchList{0, {}, false} below selects nothing.
    criteria.accounts = SearchList{};
    criteria.incomes = SearchList{};
    criteria.expenses = SearchList{};
    criteria.payee_filter = false;
    criteria.unconfirmed_only = false;
    criteria.confirmation_filter = false;
    // Leaves deliver() a choice between the listing and the editor, by printed_output.
    criteria.print_checks = false;
    criteria.first_date = request.first;
    criteria.last_date = request.last;
    SearchList only{1, {}, false};
    switch (request.kind) {
        case ItemKind::Accounts:
            only.items = {account_at(request.position)};
            criteria.accounts = only;
            criteria.accounts_text = search_list_text(SearchListKind::Accounts, only);
            break;
        case ItemKind::Incomes:
            only.items = {income_at(request.position)};
            criteria.incomes = only;
            // An income item must not bring in expenses, so that side is set to none; the expense
            // case mirrors this. An account item leaves both sides open.
            criteria.expenses = SearchList{0, {}, false};
            criteria.incomes_text = search_list_text(SearchListKind::Incomes, only);
            criteria.expenses_text = "None";
            break;
        default:
            only.items = {expense_at(request.position)};
            criteria.expenses = only;
            criteria.incomes = SearchList{0, {}, false};
            criteria.expenses_text = search_list_text(SearchListKind::Expenses, only);
            criteria.incomes_text = "None";
            break;
    }
    // Without a first date nothing is searched, but the criteria are still put back.
    if (request.first != 0) search_and_deliver(criteria);
    criteria = saved;
}

}  // namespace

void view_edit_transactions() {
    SearchCriteria& criteria = search_criteria();
    while (search_criteria_form())
        search_and_deliver(criteria);
}

void install_transaction_listing() { set_listing_hook(list_item); }

}  // namespace velkor
