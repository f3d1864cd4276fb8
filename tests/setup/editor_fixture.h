#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "register/layout.h"
#include "register/ledger.h"
#include "register/record_codec.h"
#include "register_screens/register_change.h"
#include "register_screens/register_open.h"
#include "support/files_fixture.h"
#include "support/menu_test_support.h"
#include "support/screen_harness.h"

namespace velkor {

// A small register in the scratch directory, loaded as at start-up, with
// the screen on the headless display and keys handed over as the editors
// wait for them. Reports are collected by the register test.
class EditorTest : public FilesTest {
  protected:
    static constexpr RegisterLimits kSmallLimits{200, 5, 4, 6};

    // Names are given from position 1 on; the reserved entries keep the
    // last positions.
    void build(const std::vector<std::string>& accounts,
               const std::vector<std::string>& incomes = {},
               const std::vector<std::string>& expenses = {}) {
        RegisterBuilder builder("VELKOR.REG", kSmallLimits);
        for (const std::string& name : accounts)
            builder.add_account(name);
        for (const std::string& name : incomes)
            builder.add_income(name);
        for (const std::string& name : expenses)
            builder.add_expense(name);
        builder.finish();
        close_test_register();
        load_register(true);
        reports().clear();
    }

    // Saves as the menu does after an editor, then reads what reached the
    // file.
    template <class Record, class Decode>
    static Record on_disk(std::int32_t offset, std::size_t size, Decode decode) {
        const std::vector<std::uint8_t> bytes = file_bytes("VELKOR.REG");
        EXPECT_LE(offset + size, bytes.size());
        return decode(ConstBytes(bytes.data() + offset, size));
    }
    static Account account_on_disk(int slot) {
        return on_disk<Account>(account_offset(slot), 204, decode_account);
    }
    static Category category_on_disk(Side side, int slot) {
        const std::int32_t offset =
            side == Side::Income ? income_offset(slot) : expense_offset(slot);
        return on_disk<Category>(offset, 164, decode_category);
    }
    static RegisterHeader header_on_disk() { return on_disk<RegisterHeader>(0, 56, decode_header); }

    static bool reported(const std::string& text) {
        const std::vector<std::string> texts = report_texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    testing::ScreenHarness screen{false};
    testing::LateInput keys{screen};
};

}  // namespace velkor
