/*
 * Builds register files for tests and gives each test a scratch directory to keep them in. The
 * builder works on the one global ledger and register file: its constructor lays out an empty
 * register, the add methods fill ledger tables and write records, and finish stores the tables,
 * the header and the month indexes. Those indexes live in months_ until then, so a file is
 * complete only after finish. The fixture closes the register and removes the directory after each
 * test.
 */
#include "support/register_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "context/preferences.h"
#include "register/header_io.h"
#include "register/layout.h"
#include "register/month_index_io.h"
#include "register/new_register.h"
#include "register/record_codec.h"
#include "register/record_io.h"
#include "register/register_io.h"
#include "values/month_slots.h"
#include "values/today.h"

namespace velkor {

namespace {

// Names are kept at exactly 10 characters: "Food" gains six spaces, and a longer name is cut.
void name_at(std::vector<Category>& table, int index, std::string_view name) {
    table[index].name = std::string(name);
    table[index].name.resize(10, ' ');
    table[index].defined = true;
}

}  // namespace

RegisterBuilder::RegisterBuilder(const std::string& path, RegisterLimits limits, int year,
                                 int fiscal_offset) {
    // The ledger and file are global, so whatever an earlier register left there has to go first.
    close_test_register();
    // Where the register was opened, as opening notes it: a change that
    // replaces the file makes its new version there.
    const std::filesystem::path place = std::filesystem::path(path).parent_path();
    register_file_state().previous_location = place.empty() ? "" : place.string() + "/";
    File& file = register_file();
    EXPECT_TRUE(file.create(path)) << path;
    EXPECT_TRUE(file.set_length(record_area_offset(limits)));
    EXPECT_TRUE(lay_out_new_register(limits, year, fiscal_offset));
    Ledger& l = ledger();
    // No opening code has run, so the flags it would leave are set by hand.
    l.file_open = true;
    l.register_read = true;
    l.read_only = false;
}

int RegisterBuilder::add_account(std::string_view name) {
    // The counter holds user positions 1, 2, 3 and so on; account_at turns one into the internal
    // index that callers use on the ledger.
    int index = account_at(next_account_++);
    Account& account = ledger().accounts[index];
    account.name = std::string(name);
    account.name.resize(10, ' ');
    account.defined = true;
    account.cash_flow = true;
    return index;
}

int RegisterBuilder::add_income(std::string_view name) {
    int index = income_at(next_income_++);
    name_at(ledger().incomes, index, name);
    return index;
}

int RegisterBuilder::add_expense(std::string_view name) {
    int index = expense_at(next_expense_++);
    name_at(ledger().expenses, index, name);
    return index;
}

// The transaction takes its record before the comment does, and is written after it, so that the
// stored record already holds the comment's number.
int RegisterBuilder::add_xact(Xact xact, std::string_view comment) {
    xact.number = static_cast<std::int16_t>(add_record());
    if (!comment.empty()) {
        xact.comment = static_cast<std::int16_t>(add_record());
        EXPECT_TRUE(write_comment(xact.comment, comment));
    }
    EXPECT_TRUE(write_xact(xact.number, xact));
    // Records and dates are parallel lists in the order of the calls; nothing sorts them by date.
    MonthIndex& month = months_[date_month_slot(xact.date)];
    month.records.push_back(xact.number);
    month.dates.push_back(xact.date);
    ++month.count;
    return xact.number;
}

void RegisterBuilder::finish() {
    Ledger& l = ledger();
    // Ends the file where the record after the last would begin: with a count of 3, at the offset
    // of record 4.
    EXPECT_TRUE(register_file().set_length(record_offset(l.header.record_count + 1)));
    // Must come before write_tables, so that the stored totals fit the figures a test put in the
    // ledger.
    recompute_totals(all_months());
    EXPECT_TRUE(write_tables());
    // Read back as opening reads them, so that nothing is left marked changed.
    EXPECT_TRUE(read_tables());
    EXPECT_TRUE(write_header());
    for (int slot = 0; slot < kSlotCount; ++slot)
        EXPECT_TRUE(write_month_index(slot, months_[slot]));
    l.header_changed = false;
}

// Runs before a register is built as well as after each test, so it has to work with nothing open.
void close_test_register() {
    close_register_file();  // writes held back for a change are dropped, the journal is off
    ledger_free();
    Ledger& l = ledger();
    l.header = RegisterHeader{};
    l.file_open = false;
    l.register_read = false;
    l.read_only = false;
    l.header_changed = false;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> file_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::uint64_t bytes_digest(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

MonthIndex month_index_in(const std::vector<std::uint8_t>& bytes, const RegisterLimits& limits,
                          int slot) {
    // With a capacity of 40 the first part takes 82 bytes at the offset and the second 80 right
    // behind it, so the bytes must reach at least 162 past the offset.
    const int capacity = month_index_capacity(limits, slot);
    const std::int32_t offset = month_index_offset(limits, slot);
    MonthIndex index;
    index.records.resize(capacity);
    index.dates.resize(capacity);
    decode_month_index(ConstBytes(bytes.data() + offset, 2 + 2 * capacity),
                       ConstBytes(bytes.data() + offset + 2 + 2 * capacity, 2 * capacity), capacity,
                       index);
    return index;
}

void RegisterTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velkor-reg-XXXXXX");
    // mkdtemp writes the name it chose over the X's, so pattern holds the real directory
    // afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // Each test starts on the system's date and with the preferences a new
    // run has, whatever today the one before moved to or what it loaded.
    use_system_today();
    preferences() = Preferences{};
    reports().clear();
    reports_.emplace(
        [](ReportKind kind, std::string_view text) { reports().emplace_back(kind, text); });
}

void RegisterTest::TearDown() {
    // Closed while the collector is still in place, so that anything reported on closing is
    // caught, and before the directory is removed.
    close_test_register();
    reports_.reset();
    use_system_today();
    std::filesystem::remove_all(dir_);
}

std::string RegisterTest::path(const std::string& name) const { return (dir_ / name).string(); }

// One list serves the whole process, since the callback captures nothing; SetUp empties it for
// each test.
std::vector<std::pair<ReportKind, std::string>>& RegisterTest::reports() {
    static std::vector<std::pair<ReportKind, std::string>> collected;
    return collected;
}

}  // namespace velkor
