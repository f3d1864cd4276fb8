#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "register/ledger.h"
#include "register/register_adoption.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "support/files_fixture.h"
#include "support/key_script.h"
#include "support/screen_at_waits.h"
#include "support/screen_harness.h"
#include "values/calendar.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kNobody = 65534;

// Validation rewrites the register as a whole: the new version lies where
// the old one did, behind any link to it, with its owner, group and mode.
class RegisterIdentityTest : public FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        old_today_ = set_today_source([] { return CivilDate{1991, 12, 20}; });
    }
    void TearDown() override {
        set_today_source(old_today_);
        FilesTest::TearDown();
    }

    // A register at `real`, with a payment whose figures validation posts;
    // closed.
    static void build(const std::string& real) {
        RegisterBuilder builder(real, RegisterLimits{60, 6, 4, 12}, 1991, 0);
        Xact x;
        x.kind = Payment;
        x.account = static_cast<std::int16_t>(builder.add_account("Checking"));
        x.category = static_cast<std::int16_t>(builder.add_expense("Food"));
        x.amount = 1250;
        x.date = date_encode(1991, 3, 2);
        x.payee = fit("Grocer", 20);
        builder.add_xact(x);
        builder.finish();
        close_test_register();
    }

    // Opens VELKOR.REG of the current directory as the program does.
    static void open_register() {
        File file;
        ASSERT_TRUE(file.open("VELKOR.REG", File::Mode::ReadWrite));
        ASSERT_EQ(adopt_register(file, false, ""), AdoptResult::Adopted);
        read_register_contents();
    }

    testing::ScreenHarness screen_{false};
    TodaySource old_today_ = nullptr;
};

TEST_F(RegisterIdentityTest, ValidationKeepsTheLinkOwnerGroupAndMode) {
    struct Case {
        const char* what;
        const char* real;  // where the register lies; VELKOR.REG links there unless it is it
        unsigned mode;
        bool nobodys;  // owned by nobody:nogroup (root only can set that up)
    };
    const Case cases[] = {
        {"a register its group may read", "VELKOR.REG", 0640, false},
        {"a register of nobody:nogroup shared with the group", "VELKOR.REG", 0660, true},
        {"a register linked from another directory", "books/1991.reg", 0600, false},
        {"a linked register of nobody:nogroup", "books/1991.reg", 0660, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.nobodys && ::geteuid() != 0) continue;
        close_test_register();
        fs::remove_all("books");
        fs::remove("VELKOR.REG");
        fs::create_directory("books");
        reset_file_state();
        build(c.real);
        const std::string real = c.real;
        if (real != "VELKOR.REG") fs::create_symlink(real, "VELKOR.REG");
        ASSERT_EQ(::chmod(c.real, c.mode), 0);
        if (c.nobodys) {
            ASSERT_EQ(::chown(c.real, kNobody, kNobody), 0);
        }
        const std::vector<std::uint8_t> before = file_bytes(c.real);
        open_register();
        {
            ScreenAtWaits keys(screen_, KeyScript().type(" ").strokes, false);
            validate_register_file();
        }
        ASSERT_TRUE(ledger().file_open);
        EXPECT_TRUE(close_register());
        EXPECT_NE(file_bytes(c.real), before);  // the figures were posted
        struct stat st {};
        ASSERT_EQ(::stat(c.real, &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(st.st_uid, c.nobodys ? kNobody : ::geteuid());
        EXPECT_EQ(st.st_gid, c.nobodys ? kNobody : ::getegid());
        EXPECT_EQ(fs::is_symlink("VELKOR.REG"), real != "VELKOR.REG");
        EXPECT_FALSE(fs::exists("VELKOR.REG.new"));
        EXPECT_FALSE(fs::exists(real + ".new"));
    }
}

}  // namespace
}  // namespace velkor
