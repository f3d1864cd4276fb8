#include "register/register_validation.h"

#include <algorithm>
#include <optional>
#include <span>

#include "context/messages.h"
#include "platform/termination.h"
#include "register/filing.h"
#include "register/frequent_payees.h"
#include "register/ledger.h"
#include "register/line_validation.h"
#include "register/month_index_io.h"
#include "register/posting.h"
#include "register/progress.h"
#include "register/recent_xacts.h"
#include "register/record_io.h"
#include "register/record_lines.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "register/split_sums.h"
#include "register/table_checks.h"
#include "register/wholesale_change.h"
#include "values/month_slots.h"
#include "values/today.h"

namespace velkor {

namespace {

constexpr int kStandardCapacity = 340;
constexpr int kCountsShownEvery = 16;

struct Counts {
    int transactions = 0;
    int comments = 0;
    int moved = 0;  // filed into another month
};

void reset_payees(bool start_empty) {
    FrequentPayeeList* list = ledger().payees.get();
    if (!list) return;
    if (start_empty) {
        list->entries.fill(FrequentPayee{});
        list->count = 0;
        list->replace_position = kPayeeCount - 1;
        list->changed.fill(true);
        return;
    }
    // Counted again from the transactions; marked so that the new counts are saved.
    for (int p = 0; p < list->count; ++p) {
        list->entries[p].use_count = 0;
        list->changed[p] = true;
    }
}

// Files the transactions found in another month's index into the months of
// their dates, all at once. The frequent payees are counted by validation
// itself, so filing does not count them too. Answers, line by line, whether
// the line's month had no room (reported).
std::vector<bool> move_to_own_months(std::vector<XactLine>& lines) {
    std::vector<XactLine*> run;
    for (XactLine& line : lines)
        run.push_back(&line);
    return record_each(run, PayeeCounting::Skip);
}

// A comment reference outside the record area is dropped from its record.
void check_comment(XactLine& line, Counts& counts) {
    if (line.comment == 0) return;
    if (line.comment < 0 || line.comment > ledger().header.record_count) {
        line.comment = 0;
        write_xact(line.number, line);
        return;
    }
    ++counts.comments;
}

// Rebuilds from one month slot's transactions, read into `index` (validation's
// own arrays: moving a transaction uses the working month index).
// Transactions dated in another month are moved there together after the
// pass; a month that comes later in the fiscal order counts them in its own
// turn, and those that find no room stay here.
Counts validate_month(int slot, MonthIndex& index) {
    const int position = slot_to_fiscal(slot);
    Counts counts;
    register_progress().month_counted(position, 0, 0);
    // A month that cannot be read is left as it stands.
    if (read_month_index(slot, index) < 0) return counts;
    SplitSums splits;
    int kept = 0;
    auto keep = [&](int record, DayDate date) {
        index.records[kept] = static_cast<std::int16_t>(record);
        index.dates[kept] = date;
        ++kept;
    };
    // `own` is the month slot of the line's date.
    auto count_here = [&](XactLine& line, int own) {
        post_checked_line(+1, line, own);
        if (slot != kSlotStandard) {
            keep_frequent_payee(line);
            if (!is_split_part(line.kind)) remember_recent(line.account, line.number);
        }
        check_comment(line, counts);
        ++counts.transactions;
        // The screen shows the running counts about 30 times a second at
        // most: they are written every few transactions, and at the end.
        if (counts.transactions % kCountsShownEvery == 0)
            register_progress().month_counted(position, counts.transactions, counts.comments);
        if (slot >= 1 && slot <= 12) splits.add(line);
    };
    std::vector<XactLine> misfiled;
    XactLine line;  // one line read into again and again: its text keeps its storage
    for (int i = 0; i < index.count; ++i) {
        if (wholesale_change_failed()) return counts;
        // Reading the index dropped references outside the record area, so a
        // record that cannot be read is a failed read: its entry stays.
        const int record = index.records[i];
        if (!read_line(record, line, i + 1)) {
            keep(record, index.dates[i]);
            continue;
        }
        if (line.kind < 1 || line.kind == VoidXact) continue;
        const int own = date_month_slot(line.date);
        if (own != slot && !ledger().read_only) {
            misfiled.push_back(line);
            continue;
        }
        keep(record, line.date);
        count_here(line, own);
    }
    const std::vector<bool> refused = move_to_own_months(misfiled);
    for (std::size_t m = 0; m < misfiled.size(); ++m) {
        XactLine& moved = misfiled[m];
        const int own = date_month_slot(moved.date);
        if (refused[m]) {
            keep(moved.number, moved.date);
        } else {
            ++counts.moved;
            if (slot_to_fiscal(own) > position) continue;  // counted there
        }
        count_here(moved, own);
    }
    splits.close();
    if (counts.transactions % kCountsShownEvery != 0)
        register_progress().month_counted(position, counts.transactions, counts.comments);
    index.count = kept;
    write_month_index(slot, index);
    return counts;
}

// Accounts with nothing unconfirmed show today as both unconfirmed dates.
void date_settled_accounts() {
    const DayDate today = date_today();
    for (Account& account : ledger().accounts) {
        if (account.unconfirmed_deposit_count != 0 || account.unconfirmed_payment_count != 0)
            continue;
        account.earliest_unconfirmed = today;
        account.latest_unconfirmed = today;
    }
}

// Every rebuilt record is written, also one that filing saved meanwhile.
template <typename Record>
void mark_changed(std::vector<Record>& table) {
    for (Record& record : table)
        record.changed = true;
}

void record_summaries() {
    Ledger& l = ledger();
    mark_changed(l.accounts);
    mark_changed(l.incomes);
    mark_changed(l.expenses);
    busy_start("while summaries are recorded on the disk");
    write_payees();
    ledger().header_changed = true;
    save_changes();
    busy_done();
}

// A pass run again shows nothing: its reports were made, and its table
// shown, by the first.
class QuietPass : public FrontEndOverride {
  public:
    void report(ReportKind, std::string_view) override {}
    RegisterProgress* progress() override { return nullptr; }
};

}  // namespace

bool rebuild_register(bool reset_payee_list) {
    // Half-rebuilt figures are never saved: a termination waits for the end.
    TerminationHold hold;
    Ledger& l = ledger();
    const int entries = std::max(l.header.limits.month_capacity, kStandardCapacity) + 1;
    if (!memory_allows(2 * entries * sizeof(std::int16_t))) {
        report_warning("Insufficient free memory to validate register file.");
        return false;
    }
    MonthIndex index;
    index.records.assign(entries, 0);
    index.dates.assign(entries, 0);

    // A pass that moved transactions into months already counted is run
    // again on what it filed, so that validating the result changes nothing.
    constexpr int kMostPasses = 3;
    Counts totals;
    Counts shown;  // the first pass's, as its table showed them
    for (int pass = 0; pass == 0 || (totals.moved > 0 && pass < kMostPasses); ++pass) {
        std::optional<QuietPass> quiet;
        if (pass > 0) quiet.emplace();
        clear_and_check_tables();
        reset_payees(reset_payee_list);
        restore_reserved_entries();

        register_progress().validation_started();
        totals = Counts{};
        // Every transaction is read: the record area comes in large blocks.
        const BlockReads blocks;
        const FrequentPayeeIndex payee_index;
        for (int position = 0; position < kSlotCount; ++position) {
            if (wholesale_change_failed()) break;
            const Counts month = validate_month(fiscal_to_slot(position), index);
            totals.transactions += month.transactions;
            totals.comments += month.comments;
            totals.moved += month.moved;
        }
        if (pass == 0) shown = totals;
    }
    if (wholesale_change_failed()) return false;
    register_progress().validation_totals(shown.transactions, shown.comments);

    date_settled_accounts();
    recompute_totals(all_months());
    record_summaries();
    return !wholesale_change_failed();
}

void wait_after_validation() { register_progress().validation_finished(); }

void validate_register(bool reset_payee_list) {
    if (rebuild_register(reset_payee_list)) wait_after_validation();
}

void validate_register_file() {
    save_changes();
    bool done = false;
    {
        WholesaleChange change;
        if (!change.begin()) return;
        rebuild_register(false);
        done = change.finish("The register was not validated: VELKOR.REG is as it was.");
    }
    if (done) wait_after_validation();
}

}  // namespace velkor
