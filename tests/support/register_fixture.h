#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/records.h"

namespace velkor {

inline constexpr RegisterLimits kDefaultLimits{200, 15, 10, 40};

// Makes a new register file at `path` and leaves it open and loaded in the
// ledger, as if it had just been opened write-enabled. Accounts and
// categories are added at the free user positions from 1 on (the reserved
// entries keep the last ones); transactions get the next record numbers and
// are filed in the month slot of their date. Amounts, balances and counts
// are not posted: set them in the ledger where a test needs them. finish()
// writes the tables, the header and the month indexes and reads the tables
// back, leaving nothing marked changed.
class RegisterBuilder {
  public:
    explicit RegisterBuilder(const std::string& path, RegisterLimits limits = kDefaultLimits,
                             int year = 1991, int fiscal_offset = 0);

    int add_account(std::string_view name);  // answers the internal index
    int add_income(std::string_view name);
    int add_expense(std::string_view name);
    // Answers the record number; a comment, when given, takes the next one.
    int add_xact(Xact xact, std::string_view comment = {});
    void finish();

  private:
    int next_account_ = 1;
    int next_income_ = 1;
    int next_expense_ = 1;
    std::array<MonthIndex, kSlotCount> months_;
};

// Closes the register file, dropping writes not yet committed, and
// releases the ledger.
void close_test_register();

// Whole file contents, for byte comparisons.
std::vector<std::uint8_t> file_bytes(const std::string& path);
// A 64-bit FNV-1a digest of bytes, for comparisons with figures taken once.
std::uint64_t bytes_digest(const std::vector<std::uint8_t>& bytes);

// A month slot's index as the bytes of a register file of those limits hold
// it.
MonthIndex month_index_in(const std::vector<std::uint8_t>& bytes, const RegisterLimits& limits,
                          int slot);

// A test in its own scratch directory, with every report collected and the
// register closed at the end.
class RegisterTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::string path(const std::string& name = "VELKOR.REG") const;
    static std::vector<std::pair<ReportKind, std::string>>& reports();

  private:
    std::filesystem::path dir_;
    std::optional<ReportsTo> reports_;
};

}  // namespace velkor
