/*
 * Builds one large random register per run and hands out fresh copies of it, so that each
 * benchmark can change its register without spoiling the next one's. The first request for a copy
 * makes a scratch directory the current one and writes the template there; later requests only
 * copy the template. Loading goes through the process-wide ledger and register file state, so one
 * register is open at a time and a new load must follow a close. The filing fixture goes further
 * and rewinds its month indexes between batches, which avoids a reload.
 */
#include "largest_register.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "context/messages.h"
#include "platform/clock.h"
#include "platform/headless_display.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "register_screens/register_open.h"
#include "shell/screen_front_end.h"
#include "support/register_fixture.h"
#include "ui/screen.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor::bench {

namespace {

// Both names are relative, so they resolve to the scratch directory only once it is the current
// one.
constexpr const char* kTemplateName = "largest.reg";
constexpr const char* kRegisterName = "VELKOR.REG";

// A scratch directory made the current one for the whole run, removed at exit.
// The register object of the run has ended by then and closed the register.
class ScratchDirectory {
  public:
    ScratchDirectory() {
        // mkdtemp() overwrites the X's in place, so it needs a writable buffer, and the finished
        // name is read back from it.
        std::string pattern = std::filesystem::temp_directory_path() / "velkor-bench-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~ScratchDirectory() {
        // Steps out to the parent first, so that the directory being removed is not the current
        // one.
        std::filesystem::current_path(path_.parent_path());
        std::filesystem::remove_all(path_);
    }

  private:
    std::filesystem::path path_;
};

// Varied payees, some differing only in case, as sorting by payee meets them.
std::string payee_name(std::minstd_rand& random) {
    static const char* const kWords[] = {
        "Acme Hardware", "Zed's Deli", "bob's garage", "City Water",  "Northgate",  "Corner Books",
        "PHARMACY",      "Gas & Go",   "Dr. Alvarez",  "school fund", "Union Bank", "Market Hall"};
    // One number from 0 to 119 picks both parts: 25 gives word 1 and suffix 2, and as a multiple
    // of 5 it is put in capitals, "ZED'S DELI 2".
    const int pick = static_cast<int>(random() % 120);
    std::string name = std::string(kWords[pick % 12]) + " " + std::to_string(pick / 12);
    if (pick % 5 == 0) name = to_upper(name);
    return fit(name, 20);
}

// Slots 1 to 12 are the months of kYear itself; the two outer slots take a random month of 1990 or
// 1992. The day is drawn from the month's real length, so the date stays inside its slot.
DayDate random_date_in_slot(int slot, std::minstd_rand& random) {
    int year = kYear;
    int month = slot;
    if (slot == kSlotPrevious || slot == kSlotFuture) {
        year = slot == kSlotPrevious ? kYear - 1 : kYear + 1;
        month = static_cast<int>(random() % 12) + 1;
    }
    const int day = static_cast<int>(random() % month_last_day(year, month)) + 1;
    return date_encode(year, month, day);
}

void give_month_amounts(MonthAmounts& amounts, std::minstd_rand& random) {
    for (int m = 1; m <= 12; ++m) {
        amounts[kActualBase + m] = static_cast<MoneySum>(random() % 1000000);
        amounts[kBudgetBase + m] = static_cast<MoneySum>(random() % 1000000);
    }
}

// Warnings (a full month is nearly full each time it is written) and
// messages are expected and dropped; errors mean the benchmark measures a
// failure, so they are shown.
void print_failures(ReportKind kind, std::string_view text) {
    // A string_view need not end in a null character, so its length is passed as the precision.
    if (kind == ReportKind::Error || kind == ReportKind::InternalError)
        std::fprintf(stderr, "velkor_bench: %.*s\n", static_cast<int>(text.size()), text.data());
}

// Before the headless screen is up the core's defaults hold but for the
// reports; then the screens' front end does.
class PlainBench : public FrontEnd {
  public:
    void report(ReportKind kind, std::string_view text) override { print_failures(kind, text); }
};
class ScreenBench : public ScreenFrontEnd {
  public:
    void report(ReportKind kind, std::string_view text) override { print_failures(kind, text); }
};
PlainBench plain_bench;
ScreenBench screen_bench;

// What every benchmark of the register needs, set up once.
void start_run() {
    static bool started = false;
    if (started) return;
    started = true;
    // Static, so it lasts until exit; it must come before the template is made, which is written
    // under a relative name.
    static ScratchDirectory scratch;
    set_front_end(&plain_bench);
    set_pause_hook([](int) {});
    make_largest_register(kTemplateName);
}

}  // namespace

void make_largest_register(const std::string& path, int per_month) {
    // The fixed seed gives the same register on every run. Adding, removing or reordering a draw
    // changes all the data after it, and with it what the timings are compared on.
    std::minstd_rand random(1991);
    RegisterBuilder builder(path, kLargestLimits, kYear, 0);
    Ledger& l = ledger();
    std::vector<int> accounts, incomes, expenses;
    for (int p = 1; p < kLargestLimits.account_slots; ++p)
        accounts.push_back(builder.add_account("Acct " + std::to_string(p)));
    for (int p = 1; p < kLargestLimits.income_slots; ++p)
        incomes.push_back(builder.add_income("Inc " + std::to_string(p)));
    for (int p = 1; p <= kLargestLimits.expense_slots - 3; ++p)
        expenses.push_back(builder.add_expense("Exp " + std::to_string(p)));
    for (Account& a : l.accounts)
        give_month_amounts(a.amounts, random);
    for (Side side : {Side::Income, Side::Expense}) {
        for (Category& c : categories(side))
            give_month_amounts(c.amounts, random);
    }

    int check = 1000;
    for (int slot = kSlotPrevious; slot <= kSlotFuture; ++slot) {
        for (int i = 0; i < per_month; ++i) {
            Xact xact;
            const int roll = static_cast<int>(random() % 10);
            // Rolls 0 to 5 are payments, 6 to 8 deposits and 9 a transfer, about 60, 30 and 10
            // percent. A transfer keeps the default category and check number.
            xact.kind = roll < 6 ? Payment : roll < 9 ? Deposit : TransferOut;
            xact.account = static_cast<std::int16_t>(accounts[random() % accounts.size()]);
            if (xact.kind == Payment) {
                xact.category = static_cast<std::int16_t>(expenses[random() % expenses.size()]);
                const std::string number = std::to_string(++check);
                // Right-aligns the number in six columns: the first check, 1001, gets two leading
                // spaces.
                xact.check_number = spaces(6 - static_cast<int>(number.size())) + number;
            } else if (xact.kind == Deposit) {
                xact.category = static_cast<std::int16_t>(incomes[random() % incomes.size()]);
            }
            // The added 1 keeps amounts between 1 and 500000, so none is zero.
            xact.amount = static_cast<Money>(random() % 500000) + 1;
            xact.date = random_date_in_slot(slot, random);
            xact.payee = payee_name(random);
            builder.add_xact(xact);
        }
    }
    builder.finish();
    close_test_register();
}

void validate_register_at(const std::string& path) {
    headless_screen();
    // Set here as well because this function does not go through start_run().
    set_pause_hook([](int) {});
    register_file_state().location = std::filesystem::path(path).parent_path().string() + "/";
    load_register(false);
    if (!ledger().register_read || !rebuild_register(false)) std::abort();
    close_register();
}

HeadlessDisplay& headless_screen() {
    static HeadlessDisplay display;
    // Takes the screen back if another backend has been started since; otherwise the display and
    // front end are left alone.
    if (display_backend() != &display) {
        screen_start(&display);
        set_front_end(&screen_bench);
    }
    return display;
}

void open_largest_register() {
    start_run();
    headless_screen();
    // Closed before the copy, so that the file is not overwritten beneath an open register.
    close_register();
    std::filesystem::copy_file(kTemplateName, kRegisterName,
                               std::filesystem::copy_options::overwrite_existing);
    register_file_state().location = "";
    load_register(false);
    if (!ledger().register_read) std::abort();
}

void copy_largest_register(const std::string& path) {
    start_run();
    std::filesystem::copy_file(kTemplateName, path,
                               std::filesystem::copy_options::overwrite_existing);
}

std::vector<std::int16_t> all_records() {
    std::vector<std::int16_t> records;
    MonthIndex index;
    for (int slot = kSlotPrevious; slot <= kSlotFuture; ++slot) {
        read_month_index(slot, index);
        // Only the first count entries of an index are in use. A full register gives 14 slots of
        // 1500, or 21000 numbers, which fits 16 bits.
        records.insert(records.end(), index.records.begin(), index.records.begin() + index.count);
    }
    return records;
}

FilingRegister::FilingRegister() {
    open_largest_register();
    for (int slot = 1; slot <= 12; ++slot) {
        MonthIndex& index = months_[slot];
        read_month_index(slot, index);
        // Shortening the count from 1500 to 1400 drops the last 100 entries from the index. The
        // reference makes months_ keep this shortened state for put_back(). Slots 0 and 13 stay
        // full, as batches have no dates there.
        index.count -= kRoomPerMonth;
        write_month_index(slot, index);
    }
    record_count_ = ledger().header.record_count;
}

FilingRegister::~FilingRegister() { close_register(); }

std::vector<XactLine> FilingRegister::batch(int size) {
    std::vector<XactLine> lines;
    for (int i = 0; i < size; ++i) {
        XactLine line = empty_line();
        line.kind = Payment;
        line.account = static_cast<std::int16_t>(account_at(1 + i % 10));
        line.category = static_cast<std::int16_t>(expense_at(1 + i % 50));
        line.amount = 1000 + i;
        line.date = date_encode(kYear, 1 + i % 12, 1 + i % 28);
        line.payee = fit("Batch payee " + std::to_string(i), 20);
        lines.push_back(line);
    }
    return lines;
}

void FilingRegister::put_back() {
    for (int slot = 1; slot <= 12; ++slot) {
        // A copy is written, so the saved index stays as it was whatever the write does to its
        // argument.
        MonthIndex index = months_[slot];
        write_month_index(slot, index);
    }
    ledger().header.record_count = record_count_;
}

}  // namespace velkor::bench
