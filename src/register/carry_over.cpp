#include "register/carry_over.h"

#include <array>
#include <string>

#include "context/messages.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/line_validation.h"
#include "register/month_index_io.h"
#include "register/new_register.h"
#include "register/progress.h"
#include "register/record_io.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "register/wholesale_change.h"
#include "values/month_slots.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kLastYearSlot = 12;
constexpr int kFutureSlot = 13;
constexpr int kStandardSlot = 14;

// Decides, in index order, which transactions are carried: the unconfirmed
// ones of last year and before, every future one and, when asked, the
// standard ones. The parts of a carried split go with their header although
// they are marked "Split ", so that no split is left without its parts.
class CarriedXacts {
  public:
    explicit CarriedXacts(bool carry_standard) : carry_standard_(carry_standard) {}

    bool carried(int slot, const XactLine& line) {
        if (slot > kLastYearSlot) return slot == kFutureSlot || carry_standard_;
        if (is_split_part(line.kind) && split_carried_) return true;
        const bool unconfirmed = trim(line.confirmation).empty();
        split_carried_ = unconfirmed && is_split_header(line.kind);
        return unconfirmed;
    }
    // A transaction passed over unread ends any split being carried.
    void passed_over() { split_carried_ = false; }

  private:
    bool carry_standard_;
    bool split_carried_ = false;
};

bool has_comment(const XactLine& line) { return line.comment >= 1; }

bool in_packed_area(int record, int k) { return record >= 1 && record <= k; }

void mark_carried_places(PlaceMap& places, int k, bool carry_standard) {
    MonthIndex index;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        register_progress().carry_over_pass(2, slot);
        if (read_month_index(slot, index) < 0) continue;
        CarriedXacts selector(carry_standard);
        for (int i = 0; i < index.count && !wholesale_change_failed(); ++i) {
            const int c = index.records[i];
            XactLine line;
            if (!read_line(c, line)) {
                selector.passed_over();
                continue;
            }
            if (!selector.carried(slot, line)) continue;
            if (in_packed_area(c, k)) places[c] = kPlaceTaken;
            if (in_packed_area(line.comment, k)) places[line.comment] = kPlaceTaken;
        }
    }
}

// A comment outside the packed area moves to the first free place.
void move_comment(PlaceMap& places, int k, XactLine& line) {
    const int d = line.comment;
    if (in_packed_area(d, k)) {
        places[d] = kPlaceComment;
        return;
    }
    const int moved = first_free_place(places, k);
    if (moved == 0) return;
    std::string text;
    read_comment(d, text);
    places[moved] = kPlaceComment;
    line.comment = static_cast<std::int16_t>(moved);
    write_comment(moved, text);
    write_xact(line.number, line);
}

// Moves and classes the carried transactions. The new indexes take them in
// the order met, so that split parts stay behind their header. A record
// inside the packed area is taken up only while its place is still marked
// taken: a dropped transaction's place may already hold a moved record that
// its old index entry would otherwise find again.
void move_carried_records(PlaceMap& places, int k, bool carry_standard,
                          std::array<MonthIndex, kSlotCount>& filed) {
    MonthIndex index;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        register_progress().carry_over_pass(3, slot);
        if (read_month_index(slot, index) < 0) continue;
        CarriedXacts selector(carry_standard);
        for (int i = 0; i < index.count && !wholesale_change_failed(); ++i) {
            int c = index.records[i];
            XactLine line;
            if ((in_packed_area(c, k) && places[c] != kPlaceTaken) || !read_line(c, line)) {
                selector.passed_over();
                continue;
            }
            if (!selector.carried(slot, line)) continue;
            if (!in_packed_area(c, k)) {
                c = first_free_place(places, k);
                if (c == 0) continue;
                line.number = static_cast<std::int16_t>(c);
                write_xact(c, line);
            }
            const int new_slot = date_month_slot(line.date);
            places[c] = static_cast<std::uint8_t>(new_slot);
            if (has_comment(line)) move_comment(places, k, line);
            MonthIndex& target = filed[new_slot];
            target.records.push_back(static_cast<std::int16_t>(c));
            target.dates.push_back(line.date);
            ++target.count;
        }
    }
}

void set_budgets(MonthAmounts& amounts, BudgetChoice choice) {
    for (int m = 1; m <= 12; ++m)
        amounts[kBudgetBase + m] = choice == BudgetChoice::Zero ? 0 : amounts[kActualBase + m];
}

template <typename Record>
void set_table_budgets(std::vector<Record>& table, BudgetChoice choice) {
    for (std::size_t slot = 1; slot < table.size(); ++slot) {
        if (!table[slot].defined) continue;
        set_budgets(table[slot].amounts, choice);
        table[slot].changed = true;
    }
}

}  // namespace

CarryOverCounts carry_over_counts() {
    CarryOverCounts counts;
    MonthIndex index;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        register_progress().carry_over_pass(1, slot);
        if (read_month_index(slot, index) < 0) continue;
        CarriedXacts selector(true);
        for (int i = 0; i < index.count; ++i) {
            XactLine line;
            if (!read_line(index.records[i], line)) {
                selector.passed_over();
                continue;
            }
            if (!selector.carried(slot, line)) continue;
            const int records = has_comment(line) ? 2 : 1;
            if (slot <= kLastYearSlot) ++counts.unconfirmed;
            if (slot == kStandardSlot) counts.standard += records;
            counts.to_carry += records;
        }
    }
    return counts;
}

int first_free_place(const PlaceMap& places, int k) {
    for (int place = 1; place <= k; ++place)
        if (places[place] == kPlaceFree) return place;
    return 0;
}

void pack_records(PlaceMap& places, int k, bool carry_standard) {
    for (int place = 1; place <= k; ++place)
        places[place] = kPlaceFree;
    mark_carried_places(places, k, carry_standard);
    std::array<MonthIndex, kSlotCount> filed;
    move_carried_records(places, k, carry_standard, filed);
    for (int slot = 0; slot < kSlotCount && !wholesale_change_failed(); ++slot)
        write_month_index(slot, filed[slot]);
}

void set_new_year_budgets(BudgetChoice choice) {
    if (choice == BudgetChoice::LastBudget) return;
    Ledger& l = ledger();
    set_table_budgets(l.accounts, choice);
    set_table_budgets(l.incomes, choice);
    set_table_budgets(l.expenses, choice);
}

void carry_over_register(int new_year, BudgetChoice choice, bool carry_standard,
                         const CarryOverCounts& counts, PlaceMap& places) {
    // The new year is built in a copy: VELKOR.REG keeps the old one until
    // the copy is complete.
    save_changes();
    WholesaleChange change;
    if (!change.begin()) return;
    int k = counts.to_carry;
    if (!carry_standard) {
        write_blank_std_sets();
        k -= counts.standard;
    }
    set_new_year_budgets(choice);
    register_progress().carry_over_packing();
    Ledger& l = ledger();
    l.header.fiscal_year = static_cast<std::int16_t>(new_year);
    pack_records(places, k, carry_standard);
    l.header.record_count = static_cast<std::int16_t>(k + 1);
    if (!wholesale_change_failed())
        set_register_length(record_area_offset() + std::int64_t{kRecordSize} * (k + 2));
    if (!wholesale_change_failed()) {
        register_progress().carry_over_validating();
        l.header_changed = true;
        rebuild_register(false);
    }
    if (change.finish("The new year was not set up: VELKOR.REG is as it was."))
        wait_after_validation();
}

}  // namespace velkor
