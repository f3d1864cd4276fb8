/*
 * Validates a loaded register and tells what validation changed. check_register runs the rebuild
 * while a CountingProgress collects the month table, then compares the memory copy's original
 * bytes with its present ones, region by region. Differences become repairs or notes: repairs
 * count as findings, while notes tell of values that are expected to drift. check_report turns the
 * result into text. The comparison has to come after the rebuild, since it reads the rebuilt
 * ledger for names, limits and the record count.
 */
#include "cli/register_check.h"

#include <algorithm>
#include <span>
#include <type_traits>

#include "cli/private_register.h"
#include "cli/record_differences.h"
#include "cli/register_entries.h"
#include "context/front_end.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/progress.h"
#include "register/record_codec.h"
#include "register/register_io.h"
#include "register/register_validation.h"
#include "values/month_names.h"
#include "values/month_slots.h"
#include "values/text.h"

namespace velkor {

namespace {

// Collects the table of months that validation fills in, while it lives.
class CountingProgress : public FrontEndOverride, public RegisterProgress {
  public:
    explicit CountingProgress(CheckFindings& findings) : findings_(findings) {}
    // Offers this object as the receiver of validation's counts, which then arrive in the two
    // methods below.
    RegisterProgress* progress() override { return this; }
    void month_counted(int position, int transactions, int comments) override {
        // The position is a row of the printed table, in the fiscal order table_label reads, not a
        // month slot.
        findings_.transactions[position] = transactions;
        findings_.comments[position] = comments;
    }
    void validation_totals(int transactions, int comments) override {
        findings_.total_transactions = transactions;
        findings_.total_comments = comments;
    }

  private:
    // Belongs to the caller and must outlive this object; check_register declares it first.
    CheckFindings& findings_;
};

using FileBytes = std::vector<std::uint8_t>;
using FileView = std::span<const std::uint8_t>;

// Cuts a region to the bytes that exist: of 100 bytes, offset 90 and size 20 give a view of 10,
// and offset 100 gives an empty one. Callers must therefore look at the length before they decode.
FileView region(FileView bytes, std::int64_t offset, std::int64_t size) {
    if (offset < 0 || offset >= static_cast<std::int64_t>(bytes.size())) return {};
    const std::int64_t end = std::min<std::int64_t>(offset + size, bytes.size());
    return {bytes.data() + offset, static_cast<std::size_t>(end - offset)};
}

// The form with both ends compares lengths too, so a region cut short differs from a whole one and
// is not read past its end.
bool same(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// A region of the copy as the file held it before it was loaded and as
// validation left it.
class CopyRegions {
  public:
    explicit CopyRegions(const MemoryFile& copy) : copy_(copy) {}
    // A view that lasts until the next call.
    FileView before(std::int64_t offset, std::int64_t size) {
        return copy_.original(offset, size, scratch_);
    }
    // Leaves scratch_ alone, so a view from here can be held together with one from `before`.
    // `unchanged` calls `before` and so ends an earlier view from it.
    FileView after(std::int64_t offset, std::int64_t size) const {
        return region(copy_.bytes(), offset, size);
    }
    bool unchanged(std::int64_t offset, std::int64_t size) {
        return same(before(offset, size), after(offset, size));
    }

  private:
    const MemoryFile& copy_;
    std::vector<std::uint8_t> scratch_;
};

// The buffer starts as zeros, so bytes the encoder does not write are equal in two encodings and
// cannot count as a difference. A Record other than Account takes the category branch.
template <typename Record>
FileBytes encoded(const Record& record, int size) {
    FileBytes bytes(static_cast<std::size_t>(size));
    if constexpr (std::is_same_v<Record, Account>)
        encode_account(record, bytes);
    else
        encode_category(record, bytes);
    return bytes;
}

// A finding's first line, then each field on its own indented line.
std::string with_fields(const std::string& text, const std::vector<std::string>& fields) {
    std::string out = text;
    for (const std::string& field : fields)
        out += "\n  " + field;
    return out;
}

// A rebuilt record is a repair, named with each field that differs. Year
// totals (elements 0 and 13) are what the last report left there until
// validation makes them the year's again: told, as the fields in `told` are.
template <typename Record, typename Differences>
void name_change(const Record& before, Record after, int size, const std::string& what,
                 const std::string& rebuilt, Differences differences,
                 const std::vector<std::string>& told, CheckFindings& findings) {
    // This does not end the function: one account can give both a numbering note and a repair.
    if (!told.empty())
        findings.notes.push_back(
            with_fields(what + ": check numbering follows the transactions.", told));
    if (encoded(before, size) == encoded(after, size)) return;
    // `after` is this function's own copy. With the old year totals put into it, a second
    // comparison shows whether anything else differs; if so, the fields listed below leave the
    // year totals out.
    after.amounts[kActualBase] = before.amounts[kActualBase];
    after.amounts[kBudgetBase] = before.amounts[kBudgetBase];
    if (encoded(before, size) == encoded(after, size)) {
        findings.notes.push_back(what + ": year totals recomputed.");
        return;
    }
    std::vector<std::string> fields = differences(before, after);
    // The encodings differ but no compared field does, so the repair is still told.
    if (fields.empty()) fields.push_back("other bytes");
    findings.repairs.push_back(with_fields(what + ": " + rebuilt, fields));
}

// Records compared as they read back, so that bytes no reader looks at do
// not count. An account's unconfirmed dates are today's when it has nothing
// unconfirmed, and its recent transactions only serve entry's paste lists:
// those are taken from the old record. Its check numbering (the last check
// number and its text) is what entry and write-back last set, by design:
// told, not repaired.
void name_account_change(std::span<const std::uint8_t> old_bytes,
                         std::span<const std::uint8_t> new_bytes, const std::string& what,
                         CheckFindings& findings) {
    // A record cut short by the end of the file cannot be decoded, so it is told as a whole.
    if (old_bytes.size() < kAccountReadSize || new_bytes.size() < kAccountReadSize) {
        findings.repairs.push_back(what + ": record rewritten whole.");
        return;
    }
    if (same(old_bytes, new_bytes)) return;
    const Account before = decode_account(old_bytes);
    Account after = decode_account(new_bytes);
    after.recent = before.recent;
    // With either count above 0 the rebuilt dates stand, and a difference in them is a repair.
    if (after.unconfirmed_deposit_count == 0 && after.unconfirmed_payment_count == 0) {
        after.earliest_unconfirmed = before.earliest_unconfirmed;
        after.latest_unconfirmed = before.latest_unconfirmed;
    }
    // A copy of the old record with just the rebuilt numbering, so that account_differences
    // returns those two fields alone. If the file holds 120 and the rebuild gives 118, the note
    // says "last check number 120, rebuilt 118".
    Account numbering = before;
    numbering.last_check_number = after.last_check_number;
    numbering.check_text = after.check_text;
    const std::vector<std::string> renumbered = account_differences(before, numbering);
    // Must follow the copy above, which needs the rebuilt values. Putting the old ones back keeps
    // the numbering out of the repair.
    after.last_check_number = before.last_check_number;
    after.check_text = before.check_text;
    name_change(before, after, kAccountSize, what, "balances, counts and month amounts rebuilt.",
                account_differences, renumbered, findings);
}

void name_category_change(std::span<const std::uint8_t> old_bytes,
                          std::span<const std::uint8_t> new_bytes, const std::string& what,
                          CheckFindings& findings) {
    if (old_bytes.size() < kCategorySize || new_bytes.size() < kCategorySize) {
        findings.repairs.push_back(what + ": record rewritten whole.");
        return;
    }
    if (same(old_bytes, new_bytes)) return;
    // A category has no check numbering, so the list of told fields is empty.
    name_change(decode_category(old_bytes), decode_category(new_bytes), kCategorySize, what,
                "month amounts rebuilt.", category_differences, {}, findings);
}

void name_record_change(int record, std::span<const std::uint8_t> old_bytes,
                        std::span<const std::uint8_t> new_bytes, CheckFindings& findings) {
    std::vector<std::string> fields;
    // A record too short on either side is not decoded and is told as "other bytes", like one
    // whose compared fields all agree.
    if (old_bytes.size() >= kXactReadSize && new_bytes.size() >= kXactReadSize)
        fields = xact_differences(decode_xact(old_bytes), decode_xact(new_bytes));
    if (fields.empty()) fields.push_back("other bytes");
    findings.repairs.push_back(
        with_fields("Record " + std::to_string(record) + " repaired.", fields));
}

std::string name_of(const std::string& cp437) { return trim(utf8_text(cp437)); }

// Goes through the header, accounts, categories, month indexes, records and payees in turn, which
// is also the order of the repairs in the report. Names and limits are those validation left in
// the ledger.
void name_repairs(CopyRegions& copy, CheckFindings& findings) {
    std::vector<std::string>& repairs = findings.repairs;
    const Ledger& l = ledger();
    const RegisterLimits& limits = l.header.limits;
    if (!copy.unchanged(0, kHeaderReadSize)) {
        // Decoded at once, because the next call of `before` ends the view.
        const RegisterHeader old_header = decode_header(copy.before(0, kHeaderReadSize));
        repairs.push_back("Header rewritten: record count " +
                          std::to_string(old_header.record_count) + " is now " +
                          std::to_string(l.header.record_count) + ".");
    }
    for (int k = 1; k <= limits.account_slots; ++k) {
        const std::int64_t at = account_offset(k);
        name_account_change(copy.before(at, kAccountSize), copy.after(at, kAccountSize),
                            "Account " + name_of(l.accounts[k].name), findings);
    }
    for (Side side : {Side::Income, Side::Expense}) {
        const int slots = side == Side::Income ? limits.income_slots : limits.expense_slots;
        for (int k = 1; k <= slots; ++k) {
            const std::int64_t at = side == Side::Income ? income_offset(k) : expense_offset(k);
            name_category_change(copy.before(at, kCategorySize), copy.after(at, kCategorySize),
                                 std::string(side == Side::Income ? "Income" : "Expense") +
                                     " category " + name_of(categories(side)[k].name),
                                 findings);
        }
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::int64_t at = month_index_offset(slot);
        // Four bytes for each entry the index can hold and two more: a capacity of 100 gives 402
        // bytes. The whole capacity is compared, not just the entries in use.
        const std::int64_t size = 4 * month_index_capacity(slot) + 2;
        if (!copy.unchanged(at, size))
            repairs.push_back(std::string(kMonthLongNames[slot]) +
                              ": transaction index corrected.");
    }
    // The count is the one after validation, so records beyond it are not compared.
    for (int record = 1; record <= l.header.record_count; ++record) {
        const std::int64_t at = record_offset(record);
        // Kept as views because a record that differs is decoded from them. No other call of
        // `before` may come between this one and name_record_change.
        const FileView old_record = copy.before(at, kRecordSize);
        const FileView new_record = copy.after(at, kRecordSize);
        if (!same(old_record, new_record))
            name_record_change(record, old_record, new_record, findings);
    }
    // The payee region ends where the month indexes begin. A change in it is a note and does not
    // add to the count of findings.
    if (!copy.unchanged(kPayeeHeaderOffset, kMonthIndexesOffset - kPayeeHeaderOffset))
        findings.notes.push_back("Frequent payees: use counts recounted.");
}

std::string table_label(int position) {
    switch (position) {
        case 0:
            return "Prev. years";
        case 13:
            return "Future years";
        case 14:
            return "Std. Xacts";
        default:
            // Positions 1 to 12 follow the fiscal year, so the calendar name is found through the
            // slot.
            return std::string(kMonthLongNames[fiscal_to_slot(position)]);
    }
}

std::string table_row(const std::string& label, int transactions, int comments) {
    // The widths 16, 12 and 10 match the heading in check_report: "Period" filled to 16,
    // "Transactions" with 12 letters, and "Comments" after two blanks.
    return fit(label, 16) + pad_left(std::to_string(transactions), 12) +
           pad_left(std::to_string(comments), 10) + "\n";
}

}  // namespace

CheckFindings check_register(PrivateRegister& reg) {
    CheckFindings findings;
    {
        // The braces end the collector as soon as the rebuild is done, before the findings are
        // read and extended.
        const CountingProgress counting(findings);
        rebuild_register(false);
    }
    // Holds what was reported while the register was opened as well as what the rebuild added.
    findings.reports = reg.reports();
    // Without a copy in memory there are no original bytes to compare, and the findings keep just
    // the reports and the table.
    if (const MemoryFile* copy = register_file().memory()) {
        CopyRegions regions(*copy);
        name_repairs(regions, findings);
    }
    return findings;
}

std::string check_report(const CheckFindings& findings) {
    std::string out;
    for (const std::string& text : findings.reports)
        out += text + "\n";
    for (const std::string& text : findings.repairs)
        out += text + "\n";
    for (const std::string& text : findings.notes)
        out += text + "\n";
    out += "Period          Transactions  Comments\n";
    for (int position = 0; position < kSlotCount; ++position)
        out += table_row(table_label(position), findings.transactions[position],
                         findings.comments[position]);
    out += table_row("Totals", findings.total_transactions, findings.total_comments);
    // Notes are left out of the number: two reports, three repairs and four notes make "5
    // findings".
    out += findings.sound() ? "The register is sound.\n"
                            : std::to_string(findings.reports.size() + findings.repairs.size()) +
                                  " findings: validation would change the register.\n";
    return out;
}

}  // namespace velkor
