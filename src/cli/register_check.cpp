/*
 * Validates the loaded register and tells what that changed by comparing the file's bytes from
 * before and after. Validation runs first, with a progress object counting transactions per month;
 * the rewritten file is then read back and compared region by region. Differences are sorted into
 * repairs, which make the register unsound, and notes, which do not. The result is turned into
 * plain text for printing. The register must already be loaded through PrivateRegister, whose
 * collected reports become part of the findings.
 */
#include "cli/register_check.h"

#include <algorithm>
#include <span>
#include <type_traits>

#include "cli/private_register.h"
#include "cli/register_entries.h"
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

// Collects the table of months that validation fills in.
class CountingProgress : public RegisterProgress {
  public:
    explicit CountingProgress(CheckFindings& findings) : findings_(findings) {}
    // position indexes the arrays directly, so it must be a fiscal position from 0 to 14.
    void month_counted(int position, int transactions, int comments) override {
        findings_.transactions[position] = transactions;
        findings_.comments[position] = comments;
    }
    void validation_totals(int transactions, int comments) override {
        findings_.total_transactions = transactions;
        findings_.total_comments = comments;
    }

  private:
    CheckFindings& findings_;
};

using FileBytes = std::vector<std::uint8_t>;

// Clips the range to the bytes there are, so a file that became longer or shorter can be compared
// without reading past its end. Of 100 bytes, offset 90 with size 20 gives the last 10, and offset
// 100 gives an empty span.
std::span<const std::uint8_t> region(const FileBytes& bytes, std::int64_t offset,
                                     std::int64_t size) {
    if (offset < 0 || offset >= static_cast<std::int64_t>(bytes.size())) return {};
    const std::int64_t end = std::min<std::int64_t>(offset + size, bytes.size());
    return {bytes.data() + offset, static_cast<std::size_t>(end - offset)};
}

// Spans of different length are unequal, so a region that one file lacks counts as changed; one
// that both lack counts as unchanged.
bool same(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

FileBytes current_file() {
    // Flushed first, so that what validation wrote is in the file when it is read back. A negative
    // length is taken as 0 and gives no bytes.
    flush_register_file();
    const std::int64_t length = register_file().length();
    FileBytes bytes(static_cast<std::size_t>(std::max<std::int64_t>(length, 0)));
    register_file().read_at(0, bytes);
    return bytes;
}

enum class Change { None, TotalsOnly, Rebuilt };

// The totals over the year (elements 0 and 13) are what the last report
// left there until validation makes them the year's again.
template <typename Record>
Change compare(Record before, Record after, int size) {
    // Both records are encoded into zeroed buffers of the same size, so a byte the encoder leaves
    // alone is equal on both sides and cannot count as a change.
    auto encoded = [size](const Record& record) {
        FileBytes bytes(static_cast<std::size_t>(size));
        if constexpr (std::is_same_v<Record, Account>)
            encode_account(record, bytes);
        else
            encode_category(record, bytes);
        return bytes;
    };
    if (encoded(before) == encoded(after)) return Change::None;
    // With the two year totals taken from the old record, a difference that vanishes lay in them
    // alone. If the actual total went from 500 to 800 and nothing else moved, the result is
    // TotalsOnly; if a month amount moved too, it is Rebuilt.
    after.amounts[kActualBase] = before.amounts[kActualBase];
    after.amounts[kBudgetBase] = before.amounts[kBudgetBase];
    return encoded(before) == encoded(after) ? Change::TotalsOnly : Change::Rebuilt;
}

// Records compared as they read back, so that bytes no reader looks at do
// not count. An account's unconfirmed dates are today's when it has nothing
// unconfirmed, and its recent transactions only serve entry's paste lists:
// those are taken from the old record.
Change account_change(std::span<const std::uint8_t> old_bytes,
                      std::span<const std::uint8_t> new_bytes) {
    // A record too short to decode, in either file, is reported as rebuilt rather than decoded
    // from missing bytes.
    if (old_bytes.size() < kAccountReadSize || new_bytes.size() < kAccountReadSize)
        return Change::Rebuilt;
    const Account before = decode_account(old_bytes);
    Account after = decode_account(new_bytes);
    after.recent = before.recent;
    // The counts tested are those after validation. If the old record had other counts, these
    // still differ in compare(), so a corrected count is not hidden by taking over the dates.
    if (after.unconfirmed_deposit_count == 0 && after.unconfirmed_payment_count == 0) {
        after.earliest_unconfirmed = before.earliest_unconfirmed;
        after.latest_unconfirmed = before.latest_unconfirmed;
    }
    return compare(before, after, kAccountSize);
}

Change category_change(std::span<const std::uint8_t> old_bytes,
                       std::span<const std::uint8_t> new_bytes) {
    if (old_bytes.size() < kCategorySize || new_bytes.size() < kCategorySize)
        return Change::Rebuilt;
    return compare(decode_category(old_bytes), decode_category(new_bytes), kCategorySize);
}

// A rebuilt record is a repair; year totals brought up to date are told.
void name_change(Change change, const std::string& what, const std::string& rebuilt,
                 CheckFindings& findings) {
    // Change::None adds nothing. Where a line lands matters: repairs count against sound(), notes
    // do not.
    if (change == Change::Rebuilt) findings.repairs.push_back(what + ": " + rebuilt);
    if (change == Change::TotalsOnly) findings.notes.push_back(what + ": year totals recomputed.");
}

std::string name_of(const std::string& cp437) { return trim(utf8_text(cp437)); }

void name_repairs(const FileBytes& before, const FileBytes& after, CheckFindings& findings) {
    std::vector<std::string>& repairs = findings.repairs;
    // Names, limits and the record count come from the ledger as validation left it, and the same
    // offsets are applied to both files. This must therefore run after rebuild_register() and
    // while the register is still loaded.
    const Ledger& l = ledger();
    const RegisterLimits& limits = l.header.limits;
    // The header is compared byte for byte, unlike the accounts and categories. The message gives
    // both record counts whichever header byte differs.
    if (!same(region(before, 0, kHeaderReadSize), region(after, 0, kHeaderReadSize))) {
        const RegisterHeader old_header = decode_header(region(before, 0, kHeaderReadSize));
        repairs.push_back("Header rewritten: record count " +
                          std::to_string(old_header.record_count) + " is now " +
                          std::to_string(l.header.record_count) + ".");
    }
    // Slots are numbered from 1, and each one up to the limit is compared.
    for (int k = 1; k <= limits.account_slots; ++k) {
        const std::int64_t at = account_offset(k);
        name_change(
            account_change(region(before, at, kAccountSize), region(after, at, kAccountSize)),
            "Account " + name_of(l.accounts[k].name), "balances, counts and month amounts rebuilt.",
            findings);
    }
    for (Side side : {Side::Income, Side::Expense}) {
        const int slots = side == Side::Income ? limits.income_slots : limits.expense_slots;
        for (int k = 1; k <= slots; ++k) {
            const std::int64_t at = side == Side::Income ? income_offset(k) : expense_offset(k);
            name_change(category_change(region(before, at, kCategorySize),
                                        region(after, at, kCategorySize)),
                        std::string(side == Side::Income ? "Income" : "Expense") + " category " +
                            name_of(categories(side)[k].name),
                        "month amounts rebuilt.", findings);
        }
    }
    // Runs by month slot, not by fiscal position as the table in check_report() does, so the name
    // is looked up without fiscal_to_slot().
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const std::int64_t at = month_index_offset(slot);
        const std::int64_t size = 4 * month_index_capacity(slot) + 2;
        if (!same(region(before, at, size), region(after, at, size)))
            repairs.push_back(std::string(kMonthLongNames[slot]) +
                              ": transaction index corrected.");
    }
    // Goes up to the record count after validation; records beyond it are not compared. A record
    // that lies past the end of the old file has an empty region there and is named as repaired.
    for (int record = 1; record <= l.header.record_count; ++record) {
        const std::int64_t at = record_offset(record);
        if (!same(region(before, at, kRecordSize), region(after, at, kRecordSize)))
            repairs.push_back("Record " + std::to_string(record) + " repaired.");
    }
    // Everything from the payee header up to the month indexes is compared as one region and gives
    // at most one note.
    const std::int64_t payees = kMonthIndexesOffset - kPayeeHeaderOffset;
    if (!same(region(before, kPayeeHeaderOffset, payees),
              region(after, kPayeeHeaderOffset, payees)))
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
            // Positions 1 to 12 are months in fiscal order and need converting to a slot before
            // the name can be looked up.
            return std::string(kMonthLongNames[fiscal_to_slot(position)]);
    }
}

std::string table_row(const std::string& label, int transactions, int comments) {
    // The widths 16, 12 and 10 match the heading line in check_report(); change them together.
    return fit(label, 16) + pad_left(std::to_string(transactions), 12) +
           pad_left(std::to_string(comments), 10) + "\n";
}

}  // namespace

CheckFindings check_register(const FileBytes& original) {
    CheckFindings findings;
    CountingProgress progress(findings);
    // The progress object lives on this stack and writes into findings, so the old one is put back
    // as soon as validation ends.
    RegisterProgress* old = set_register_progress(&progress);
    rebuild_register(false);
    set_register_progress(old);
    // Copied after validation, so that the list holds the reports of opening as well as those of
    // validation.
    findings.reports = PrivateRegister::reports();
    name_repairs(original, current_file(), findings);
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
    // The number leaves out the notes, in step with sound(): one report, two repairs and three
    // notes read "3 findings".
    out += findings.sound() ? "The register is sound.\n"
                            : std::to_string(findings.reports.size() + findings.repairs.size()) +
                                  " findings: validation would change the register.\n";
    return out;
}

}  // namespace velkor
