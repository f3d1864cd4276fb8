// What validation writes, held to figures taken once from a plain scan of the
// frequent-payee list and checked: the file's bytes (as a digest), and the
// list's size, replacement position and order with its counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "register/register_adoption.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "support/fixture_files.h"
#include "support/posting_register.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {
namespace {

using namespace posting_register;

// "count/replace_position" and the first entries as "payee=uses", trimmed.
std::string payee_list_text(int shown) {
    const FrequentPayeeList& list = *ledger().payees;
    std::string text = std::to_string(list.count) + "/" + std::to_string(list.replace_position);
    for (int p = 0; p < shown && p < list.count; ++p)
        text += " " + trim(list.entries[p].payee) + "=" + std::to_string(list.entries[p].use_count);
    return text;
}

int total_uses() {
    int uses = 0;
    for (const FrequentPayee& entry : ledger().payees->entries)
        uses += entry.use_count;
    return uses;
}

// 600 transactions over 300 payee names, most used once, a few often, so that
// the full list replaces entries and passes busier ones over; deposits count
// under their income; 40 lines are rewritten with another month's date and
// two are damaged (a void kind, a comment outside the record area).
void write_crowded_register(const std::string& path) {
    RegisterBuilder builder(path, RegisterLimits{200, 5, 4, 6});
    builder.add_account("Checking");
    builder.add_income("Salary");
    builder.add_income("Gifts");
    builder.add_expense("Food");
    builder.add_expense("Loan");
    std::minstd_rand random(7);
    std::vector<int> records;
    for (int i = 0; i < 600; ++i) {
        Xact xact;
        const int roll = static_cast<int>(random() % 10);
        xact.kind = roll < 8 ? Payment : Deposit;
        xact.account = kChecking;
        xact.category = static_cast<std::int16_t>(1 + random() % 2);
        const int name =
            roll < 2 ? static_cast<int>(random() % 5) : static_cast<int>(random() % 300);
        xact.payee = fit("Payee " + std::to_string(name), 20);
        xact.check_number = roll == 3 ? fit("ATM", 6) : fit(std::to_string(100 + i), 6);
        xact.amount = static_cast<Money>(random() % 90000) + 1;
        xact.date = date_encode(1991, 1 + i % 12, 1 + static_cast<int>(random() % 28));
        records.push_back(builder.add_xact(xact));
    }
    builder.finish();
    for (int i = 0; i < 40; ++i) {
        Xact xact;
        read_xact(records[i * 7], xact);
        xact.date = date_encode(1991, 1 + (i * 5) % 12, 15);
        write_xact(records[i * 7], xact);
    }
    Xact damaged;
    read_xact(records[11], damaged);
    damaged.kind = VoidXact;
    write_xact(records[11], damaged);
    read_xact(records[13], damaged);
    damaged.comment = 30000;
    write_xact(records[13], damaged);
    close_test_register();
}

struct ValidationCase {
    const char* name;
    const char* fixture;  // a fixture, or nullptr for the crowded register
    bool reset_payees;
    int passes;  // validations one after the other: the later ones start from a full list
    std::uint64_t digest;
    std::string payees;  // payee_list_text(6)
    int uses;
};

class ValidationResults : public PostingRegisterTest,
                          public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(ValidationResults, TheFileAndThePayeeListAreThoseOfThePlainScan) {
    const ValidationCase& c = GetParam();
    close_test_register();  // the posting register is not used
    // Settled accounts are dated today: the date is fixed for the digest.
    const TodaySource old_today = set_today_source([] { return CivilDate{1991, 8, 1}; });
    const std::string file_path = path("CASE.REG");
    if (c.fixture)
        testing::copy_fixture(c.fixture, file_path);
    else
        write_crowded_register(file_path);

    File file;
    ASSERT_TRUE(file.open(file_path, File::Mode::ReadWrite));
    ASSERT_EQ(adopt_register(file, false, path(""), JournalUse::Kept), AdoptResult::Adopted);
    read_register_contents();
    ASSERT_TRUE(ledger().payees);
    for (int pass = 0; pass < c.passes; ++pass)
        ASSERT_TRUE(rebuild_register(c.reset_payees));
    const std::string payees = payee_list_text(6);
    const int uses = total_uses();
    EXPECT_TRUE(close_register());
    close_test_register();
    set_today_source(old_today);

    EXPECT_EQ(payees, c.payees);
    EXPECT_EQ(uses, c.uses);
    EXPECT_EQ(bytes_digest(file_bytes(file_path)), c.digest);
}

INSTANTIATE_TEST_SUITE_P(
    Registers, ValidationResults,
    ::testing::Values(
        ValidationCase{"Household", "household-1991.reg", false, 1, 0x85a7842c1aaada19,
                       "10/9 Pharmacy=1 Deposit <-Salary=12 Landlord=12 Corner Market=12 City "
                       "Services=3 City Services=3",
                       49},
        ValidationCase{"HouseholdTwice", "household-1991.reg", false, 2, 0x85a7842c1aaada19,
                       "10/9 Pharmacy=1 Deposit <-Salary=12 Landlord=12 Corner Market=12 City "
                       "Services=3 City Services=3",
                       49},
        ValidationCase{"Calendar", "calendar-2026.reg", false, 1, 0x2da9586789e71841,
                       "3/2 Corner Market=1 Deposit <-Salary=1 Landlord=1", 3},
        ValidationCase{
            "Crowded", nullptr, false, 1, 0xf63088779f0f62d8,
            "200/0 Payee 173=1 Payee 83=1 Payee 296=1 Deposit <-Salary=61 Payee 219=1 Payee 6=1",
            467},
        ValidationCase{
            "CrowdedTwice", nullptr, false, 2, 0x2ce2932341e38971,
            "200/92 Payee 59=1 Payee 241=2 Payee 167=1 Payee 247=1 Deposit <-Salary=60 Payee 126=1",
            450},
        ValidationCase{"CrowdedReset", nullptr, true, 2, 0x691ef0af6b1af0d4,
                       "200/129 Payee 171=3 Payee 140=2 Deposit <-Salary=61 Payee 161=2 Payee 47=1 "
                       "Payee 192=1",
                       469}),
    [](const ::testing::TestParamInfo<ValidationCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velkor
