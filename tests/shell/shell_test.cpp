/*
 * Checks how the shell reads its command line, hands out menu keys, refuses commands, saves
 * changes and ends. The first tests compare tables with what the functions return. The Dispatch
 * tests run commands against a register built for the test, with a screen harness supplying keys
 * and the collected reports showing the messages. Exits go through a replaceable hook that records
 * the status and returns, so a test can go on after the program has "ended". Register, reports,
 * preferences and hook outlive a single case, so the loops set up afresh what they depend on.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "context/preferences.h"
#include "platform/keystrokes.h"
#include "platform/process_exit.h"
#include "printing/print_job.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/register_io.h"
#include "register_screens/shutdown.h"
#include "shell/command_line.h"
#include "shell/dispatch.h"
#include "shell/menu_table.h"
#include "shell/quit.h"
#include "support/register_fixture.h"
#include "support/screen_harness.h"
#include "ui/keys.h"

namespace velkor {
namespace {

// A g in either case, anywhere in the first argument, turns graphics on: "xg" and "-G" both do.
// Later arguments do not count, so "H" followed by "G" stays in text.
TEST(CommandLine, FirstArgumentAsksForGraphics) {
    struct Case {
        std::vector<const char*> args;
        bool graphics;
    };
    const Case cases[] = {
        {{"velkor", "g"}, true},  {{"velkor", "xg"}, true}, {{"velkor", "-G"}, true},
        {{"velkor", "H"}, false}, {{"velkor"}, false},      {{"velkor", "H", "G"}, false},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const char* a : c.args)
            argv.push_back(const_cast<char*>(a));
        EXPECT_EQ(read_command_line(static_cast<int>(argv.size()), argv.data()).graphics,
                  c.graphics)
            << argv.back();
    }
}

// Works the keys out again from the item texts. An item whose first capital is taken by an earlier
// item of its menu gets its next free capital. The used keys start empty for each menu, so two
// menus may share a letter.
TEST(MenuTable, HotKeysAreFirstCapitalsNotUsedBefore) {
    for (const Menu& menu : main_menus()) {
        std::string used;
        for (const MenuItem& item : menu.items) {
            char expected = 0;
            for (char c : item.text) {
                // isupper is undefined for negative values, hence the cast to unsigned char.
                if (std::isupper(static_cast<unsigned char>(c)) &&
                    used.find(c) == std::string::npos) {
                    expected = c;
                    break;
                }
            }
            EXPECT_EQ(item.hot_key, expected) << item.text;
            used.push_back(item.hot_key);
        }
    }
}

// The letter matches in either case, as 's' and 'a' show. Menu and item are compared only for
// letters that are found.
TEST(MenuTable, AltKeysChooseTheirItems) {
    struct Case {
        char letter;
        bool found;
        int menu, item;
    };
    const Case cases[] = {{'E', true, 2, 1},  {'s', true, 2, 2}, {'V', true, 2, 3},
                          {'R', true, 2, 4},  {'a', true, 3, 1}, {'C', true, 3, 2},
                          {'Z', false, 0, 0}, {'P', false, 0, 0}};
    for (const Case& c : cases) {
        int menu = 0;
        int item = 0;
        EXPECT_EQ(find_alt_item(c.letter, menu, item), c.found) << c.letter;
        if (c.found) {
            EXPECT_EQ(menu, c.menu) << c.letter;
            EXPECT_EQ(item, c.item) << c.letter;
        }
    }
}

class Dispatch : public RegisterTest {
  protected:
    testing::ScreenHarness screen{false};

    // "no register", "read-only" or "writable".
    void open_register_as(const std::string& state) {
        // Returns without closing anything, so a register left by an earlier case would stay open.
        // The loops therefore call close_test_register first.
        if (state == "no register") return;
        RegisterBuilder(path()).finish();
        // Any state other than "read-only" that gets this far leaves the register writable, a
        // misspelt one included.
        ledger().read_only = state == "read-only";
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& r : reports())
            out.push_back(r.second);
        return out;
    }
};

const char* const kNotRead =
    "This function not available until VELKOR register file has been read.";
const char* const kNotWritable = "Register file must be write-enabled for this function.";

TEST_F(Dispatch, RequireRegister) {
    struct Case {
        const char* state;
        bool need_write;
        bool allowed;
        const char* message;
    };
    // With no register and a need to write, the message is the one about reading: a missing
    // register is reported ahead of missing write access.
    const Case cases[] = {
        {"no register", false, false, kNotRead}, {"no register", true, false, kNotRead},
        {"read-only", false, true, nullptr},     {"read-only", true, false, kNotWritable},
        {"writable", true, true, nullptr},
    };
    for (const Case& c : cases) {
        close_test_register();
        open_register_as(c.state);
        // Cleared after opening, so that only what the call under test reports is compared.
        reports().clear();
        EXPECT_EQ(require_register(c.need_write), c.allowed) << c.state;
        std::vector<std::string> expected;
        if (c.message) expected.push_back(c.message);
        EXPECT_EQ(texts(), expected) << c.state;
        if (c.message) {
            // This compares pointers, not text. It works because the table holds the constant
            // kNotRead itself; a literal with the same words need not compare equal.
            EXPECT_EQ(reports()[0].first,
                      c.message == kNotRead ? ReportKind::Error : ReportKind::Warning);
        }
    }
}

TEST_F(Dispatch, ChosenItemsAreRefusedWithoutTheRegisterTheyNeed) {
    struct Case {
        const char* state;
        int menu, item;
        const char* message;
    };
    const Case cases[] = {
        {"no register", 2, 1, kNotRead},
        {"no register", 5, 6, kNotRead},
        {"read-only", 2, 1, kNotWritable},
        {"read-only", 4, 1, kNotWritable},
    };
    for (const Case& c : cases) {
        close_test_register();
        open_register_as(c.state);
        reports().clear();
        run_menu_item(c.menu, c.item);
        // Comparing the whole list also shows that the refused item reported nothing beyond its
        // one message.
        EXPECT_EQ(texts(), std::vector<std::string>{c.message}) << c.menu << "/" << c.item;
    }
}

TEST_F(Dispatch, TransactionsMenuSavesChangesEvenWhenRefused) {
    struct Case {
        const char* state;
        int menu, item;
        bool saved;
    };
    // Item 2 of menu 2 saves on a writable register. Menu 3 leaves the change pending, and so does
    // a read-only register.
    const Case cases[] = {{"writable", 2, 2, true},
                          {"writable", 3, 1, false},  // reports do not save
                          {"read-only", 2, 1, false}};
    for (const Case& c : cases) {
        close_test_register();
        open_register_as(c.state);
        ledger().accounts[3].changed = true;
        ledger().accounts[3].name = "Changed   ";
        // Leaves the account summary, or the list of standard sets.
        if (c.menu == 3 || c.saved) screen.press(key::Esc);
        run_menu_item(c.menu, c.item);
        // A save clears the account's changed flag, so the flag stands in for looking at the file.
        EXPECT_EQ(!ledger().accounts[3].changed, c.saved) << c.state << c.menu;
    }
}

// Written by the exit hooks below. -1 means that no exit has happened, since a normal exit gives
// 0.
int exit_status = -1;

TEST_F(Dispatch, ShutdownClosesTheRegisterAndExitsWithZero) {
    open_register_as("writable");
    ledger().accounts[3].name = "Saved     ";
    ledger().accounts[3].changed = true;
    const int name_offset = account_offset(3) + 185;
    // The hook returns instead of ending the process, so shutdown() comes back here and its
    // effects can be examined.
    ExitHook old = set_exit_hook([](int status) { exit_status = status; });
    shutdown();
    set_exit_hook(old);
    EXPECT_EQ(exit_status, 0);
    EXPECT_FALSE(register_file().is_open());
    EXPECT_FALSE(ledger().register_read);
    EXPECT_TRUE(ledger().accounts.empty());
    // The ledger is already empty, so the name can only be checked in the file. The ten bytes
    // compared include the padding blanks.
    const auto bytes = file_bytes(path());
    EXPECT_EQ(std::string(bytes.begin() + name_offset, bytes.begin() + name_offset + 10),
              "Saved     ");
}

// Boxes discard keys typed ahead: answers are handed over one by one when
// the program waits.
std::string answers;
InputEvent next_answer() {
    InputEvent event;
    event.kind = InputKind::Key;
    // A wait with no answer left fails the test, then gives Esc (27) so that the prompt can end
    // instead of asking forever.
    if (answers.empty()) {
        ADD_FAILURE() << "the program waited for an answer the test did not give";
        event.key = keystroke_for_char(27);
        return event;
    }
    event.key = keystroke_for_char(static_cast<unsigned char>(answers[0]));
    answers.erase(0, 1);
    return event;
}

// However the program ends, a print job still open is closed without
// waiting: the screen's "continue" prompt would hold up the exit.
TEST_F(Dispatch, EndingClosesAnOpenScreenJobWithoutWaiting) {
    struct Case {
        const char* path;
        void (*end)();
    };
    const Case cases[] = {{"shutdown", shutdown}, {"termination", release_register}};
    ExitHook old = set_exit_hook([](int status) { exit_status = status; });
    for (const Case& c : cases) {
        testing::ScreenHarness harness{false};
        // With no answers prepared, any prompt during the ending reaches next_answer and fails the
        // test.
        answers.clear();
        harness.display().set_exhausted_hook(next_answer);
        preferences() = Preferences{};
        preferences().printout_destination = OutputDest::Screen;
        // Kept to check that closing the job leaves the page length as it was before print_open.
        const std::int16_t lines_per_page = preferences().lines_per_page;
        std::int16_t job_ok = 0;
        print_open(kPrintAnyDestination, job_ok);
        ASSERT_EQ(job_ok, 1) << c.path;
        print_line("left open", job_ok);
        c.end();
        EXPECT_FALSE(print_job_open()) << c.path;
        EXPECT_EQ(preferences().lines_per_page, lines_per_page) << c.path;
    }
    set_exit_hook(old);
    preferences() = Preferences{};
}

TEST_F(Dispatch, QuitAsksWhenThePreferencesSaySo) {
    struct Case {
        bool verify;
        bool unsaved;
        const char* keys;
        bool exits;
    };
    // Either flag alone brings up a question: "n" keeps the program running, "y" ends it. With
    // neither set, it ends unasked.
    const Case cases[] = {
        {false, false, "", true},
        {true, false, "n", false},
        {true, false, "y", true},
        {false, true, "y", true},  // abandon the unsaved preferences
    };
    ExitHook old = set_exit_hook([](int status) { exit_status = status; });
    for (const Case& c : cases) {
        testing::ScreenHarness harness{false};
        preferences().verify_exit = c.verify;
        preferences_unsaved() = c.unsaved;
        exit_status = -1;
        answers = c.keys;
        harness.display().set_exhausted_hook(next_answer);
        quit_request();
        EXPECT_EQ(exit_status, c.exits ? 0 : -1) << c.keys;
        // Leftover keys would mean that the expected question never came; a question too many
        // fails in next_answer.
        EXPECT_TRUE(answers.empty()) << c.keys;
    }
    set_exit_hook(old);
    preferences() = Preferences{};
    preferences_unsaved() = false;
}

}  // namespace
}  // namespace velkor
