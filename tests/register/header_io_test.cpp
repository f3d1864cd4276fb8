/*
 * Checks which register headers are accepted, refused as damaged or turned away for their version,
 * and what gets reported each time. The table test alters a sound header in memory and hands it
 * straight to check_header, with reports gathered in a list that is emptied before each case. The
 * fixture tests start from a built register file: one sends headers through write_header and
 * read_header, the other raises the record count through add_record. Both work on the header in
 * the global ledger, which is what write_header stores.
 */
#include "register/header_io.h"

#include <gtest/gtest.h>

#include <functional>

#include "register/ledger.h"
#include "support/register_fixture.h"

namespace velkor {
namespace {

// The used counts equal their limits (15, 10 and 40), so the baseline also shows that full tables
// are accepted. Raising income_used to 11 or expense_used to 41 is then enough to make the header
// damaged.
RegisterHeader sound_header() {
    RegisterHeader h;
    h.record_count = 10;
    h.fiscal_year = 1991;
    h.limits = {200, 15, 10, 40};
    h.accounts_used = 15;
    h.income_used = 10;
    h.expense_used = 40;
    h.format_version = 401;
    return h;
}

// A function static, because the report callback captures nothing and still needs a list to append
// to.
std::vector<std::pair<ReportKind, std::string>>& captured() {
    static std::vector<std::pair<ReportKind, std::string>> texts;
    return texts;
}

TEST(HeaderCheck, VersionsAndBounds) {
    struct Case {
        const char* what;
        std::function<void(RegisterHeader&)> change;
        HeaderCheck result;
        const char* message;  // nullptr: nothing reported
    };
    const char* convert = "Use VELKORC.EXE to convert VELKOR.REG to version 4 format.";
    // The version cases sit on both sides of each boundary: 199 | 200, 399 | 400 and 500 | 501.
    // The other cases keep version 401, so only the changed field can cause the refusal.
    const Case cases[] = {
        {"version 401", [](RegisterHeader&) {}, HeaderCheck::Accepted, nullptr},
        {"version 400", [](RegisterHeader& h) { h.format_version = 400; }, HeaderCheck::Accepted,
         nullptr},
        {"version 499", [](RegisterHeader& h) { h.format_version = 499; }, HeaderCheck::Accepted,
         nullptr},
        {"version 399", [](RegisterHeader& h) { h.format_version = 399; },
         HeaderCheck::NeedsConversion, convert},
        {"version 200", [](RegisterHeader& h) { h.format_version = 200; },
         HeaderCheck::NeedsConversion, convert},
        {"version 500", [](RegisterHeader& h) { h.format_version = 500; }, HeaderCheck::Accepted,
         nullptr},
        {"version 501", [](RegisterHeader& h) { h.format_version = 501; },
         HeaderCheck::Incompatible,
         "VELKOR.REG version: 501 not compatible with this VELKOR program version."},
        {"version 199", [](RegisterHeader& h) { h.format_version = 199; },
         HeaderCheck::Incompatible,
         "VELKOR.REG version: 199 not compatible with this VELKOR program version."},
        {"largest limits",
         [](RegisterHeader& h) {
             // These sit at the top of their accepted ranges. Income and expense slots are bounded
             // by their sum: 499 + 500 = 999 passes, while 960 + 40 = 1000 in a later case is
             // damaged.
             h.limits = {1500, 250, 499, 500};
             h.record_count = 32767;
             h.fiscal_offset = 11;
         },
         HeaderCheck::Accepted, nullptr},
        {"N 0", [](RegisterHeader& h) { h.limits.month_capacity = 0; }, HeaderCheck::Damaged,
         "VELKOR.REG is damaged: its transactions per month is out of range. Register file not "
         "opened."},
        {"N 1501", [](RegisterHeader& h) { h.limits.month_capacity = 1501; }, HeaderCheck::Damaged,
         ""},
        {"A 251", [](RegisterHeader& h) { h.limits.account_slots = 251; }, HeaderCheck::Damaged,
         ""},
        {"I + E 1000", [](RegisterHeader& h) { h.limits.income_slots = 960; }, HeaderCheck::Damaged,
         ""},
        {"accounts used 0", [](RegisterHeader& h) { h.accounts_used = 0; }, HeaderCheck::Damaged,
         ""},
        {"income used above I", [](RegisterHeader& h) { h.income_used = 11; }, HeaderCheck::Damaged,
         ""},
        {"expense used above E", [](RegisterHeader& h) { h.expense_used = 41; },
         HeaderCheck::Damaged, ""},
        {"record count -1", [](RegisterHeader& h) { h.record_count = -1; }, HeaderCheck::Damaged,
         ""},
        {"fiscal offset 12", [](RegisterHeader& h) { h.fiscal_offset = 12; }, HeaderCheck::Damaged,
         ""},
    };
    const ReportsTo reports(
        [](ReportKind kind, std::string_view text) { captured().emplace_back(kind, text); });
    for (const Case& c : cases) {
        captured().clear();
        RegisterHeader h = sound_header();
        c.change(h);
        EXPECT_EQ(check_header(h), c.result) << c.what;
        if (!c.message) {
            EXPECT_TRUE(captured().empty()) << c.what;
            continue;
        }
        // Stops the test on a wrong count, since the checks below index the first report.
        ASSERT_EQ(captured().size(), 1u) << c.what;
        ReportKind expected_kind =
            c.result == HeaderCheck::Damaged ? ReportKind::Error : ReportKind::Warning;
        EXPECT_EQ(captured()[0].first, expected_kind) << c.what;
        // A case whose message has no characters still requires one report of the right kind, but
        // leaves its wording open.
        if (*c.message) {
            EXPECT_EQ(captured()[0].second, c.message) << c.what;
        }
    }
}

using HeaderFile = RegisterTest;

// A refused header must not replace the one in memory. The file is given 900 account slots while
// the ledger gets its sound header back, so finding 15 after the read shows that nothing was
// copied over.
TEST_F(HeaderFile, RefusedHeaderLeavesTheLedgerAlone) {
    RegisterBuilder(path(), kDefaultLimits, 1991, 6).finish();
    const RegisterHeader built = ledger().header;
    ledger().header.limits.account_slots = 900;
    ASSERT_TRUE(write_header());
    ledger().header = built;
    EXPECT_EQ(read_header(), HeaderCheck::Damaged);
    EXPECT_EQ(ledger().header.limits.account_slots, 15);

    // The reverse check: the file gets the sound header and memory a blank one, so the year and
    // offset found afterwards can only come from the file.
    ASSERT_TRUE(write_header());
    ledger().header = RegisterHeader{};
    EXPECT_EQ(read_header(), HeaderCheck::Accepted);
    EXPECT_EQ(ledger().header.fiscal_year, 1991);
    EXPECT_EQ(ledger().header.fiscal_offset, 6);
}

// add_record answers the number of the new record, starting at 1, and 0 when there is no room. The
// count is set to 32766 by hand to reach the limit of 32767, the largest signed 16-bit value,
// without adding that many records.
TEST_F(HeaderFile, AddingRecordsStopsAtTheLargestCount) {
    RegisterBuilder(path()).finish();
    RegisterHeader& h = ledger().header;
    EXPECT_EQ(add_record(), 1);
    EXPECT_TRUE(ledger().header_changed);
    h.record_count = 32766;
    EXPECT_EQ(add_record(), 32767);
    // Cleared so that the single error counted below belongs to the refused call.
    reports().clear();
    EXPECT_EQ(add_record(), 0);
    EXPECT_EQ(h.record_count, 32767);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].first, ReportKind::Error);
}

}  // namespace
}  // namespace velkor
