#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "register/header_io.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "support/files_fixture.h"
#include "support/fixture_files.h"

namespace velkor {
namespace {

// A fixture register, damaged by `changes` random bytes past the
// fixed part (seeded, so that each case is always the same damage).
struct Damage {
    const char* fixture;
    int seed;
    int changes;
};

void PrintTo(const Damage& d, std::ostream* out) {
    *out << d.fixture << " seed " << d.seed << ", " << d.changes << " bytes";
}

class ValidationFixedPoint : public FilesTest, public ::testing::WithParamInterface<Damage> {
  protected:
    void write_damaged(const Damage& damage) {
        testing::copy_fixture(damage.fixture, "VELKOR.REG");
        std::vector<std::uint8_t> bytes = file_bytes("VELKOR.REG");
        std::mt19937 random(static_cast<unsigned>(damage.seed));
        constexpr std::size_t kFixedPart = 1480;
        for (int n = 0; n < damage.changes; ++n) {
            const std::size_t at = kFixedPart + random() % (bytes.size() - kFixedPart);
            bytes[at] = static_cast<std::uint8_t>(random());
        }
        FILE* out = std::fopen("VELKOR.REG", "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
    }

    // Opens VELKOR.REG as opening does, validates it and closes it.
    static void validate_file() {
        close_test_register();
        reset_file_state();
        ASSERT_TRUE(register_file().open("VELKOR.REG", File::Mode::ReadWrite));
        Ledger& l = ledger();
        ASSERT_EQ(read_header(), HeaderCheck::Accepted);
        ASSERT_TRUE(ledger_allocate(l.header.limits));
        ledger_allocate_payees();
        read_tables();
        if (!read_payees()) l.payees.reset();
        l.file_open = l.register_read = true;
        EXPECT_TRUE(rebuild_register(false));
        EXPECT_TRUE(close_register());
    }
};

// Validating a register that validation has just rebuilt changes no byte:
// transactions moved into months already counted are counted there too, and
// every rebuilt record is written, also one that filing saved meanwhile.
TEST_P(ValidationFixedPoint, ValidatingAgainChangesNothing) {
    write_damaged(GetParam());
    validate_file();
    const std::vector<std::uint8_t> once = file_bytes("VELKOR.REG");
    validate_file();
    EXPECT_EQ(file_bytes("VELKOR.REG"), once);
}

INSTANTIATE_TEST_SUITE_P(Damaged, ValidationFixedPoint,
                         ::testing::Values(Damage{"household-1991.reg", 0, 0},
                                           Damage{"calendar-2026.reg", 0, 0},
                                           Damage{"household-1991.reg", 3, 4},
                                           Damage{"household-1991.reg", 25, 2},
                                           Damage{"household-1991.reg", 62, 3}));

}  // namespace
}  // namespace velkor
