#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
        ASSERT_EQ(adopt_register(file, false, "", JournalUse::Kept), AdoptResult::Adopted);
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

// A user who may write a register of another's but not give the new version
// to its owner is told so before validation replaces it, and the new version
// keeps at least the mode.
TEST_F(RegisterIdentityTest, AnOwnerThatCannotBeKeptIsToldBeforeValidationReplacesTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up a register of another user";
    build("VELKOR.REG");
    ASSERT_EQ(::chmod(".", 0777), 0);
    ASSERT_EQ(::chmod("VELKOR.REG", 0666), 0);
    ASSERT_EQ(::chown("VELKOR.REG", kNobody, kNobody), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A user of none of the register's groups.
        if (::setgid(12345) != 0 || ::setuid(12345) != 0) _exit(100);
        open_register();
        reports().clear();
        {
            ScreenAtWaits keys(screen_, KeyScript().type(" ").strokes, false);
            validate_register_file();
        }
        // "nobody:nogroup" on most systems: the names are the system's.
        const std::string text = reports().empty() ? "" : reports().front().second;
        const std::string ending = "; its new version can only belong to 12345:12345.";
        const bool told = text.rfind("VELKOR.REG belongs to ", 0) == 0 &&
                          text.size() > ending.size() &&
                          text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
        _exit(told && close_register() ? 0 : 101);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    struct stat st {};
    ASSERT_EQ(::stat("VELKOR.REG", &st), 0);
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
}

}  // namespace
}  // namespace velkor
