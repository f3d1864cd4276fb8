/*
 * Sends pages to the printer named by VELKOR_PRINTER, here a command after a |, and checks how
 * that name is chosen and split.
 */
#include "platform/printer_port.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "support/saved_environment.h"

namespace velkor {
namespace {

TEST(PrinterPortTest, ACommandThatStopsReadingIsNotReadyAndIsStartedAgain) {
    const testing::SavedEnvironment printer_name("VELKOR_PRINTER");
    ::setenv("VELKOR_PRINTER", "|true", 1);
    const std::string page(1 << 20, 'x');
    // true exits without reading, and a mebibyte is more than a pipe holds by default, so part of
    // the page stays unsent.
    EXPECT_LT(printer_port_send(page), page.size());  // no SIGPIPE ends the program
    ::setenv("VELKOR_PRINTER", "|dd of=/dev/null status=none", 1);
    EXPECT_EQ(printer_port_send(page), page.size());
    EXPECT_TRUE(printer_port_finish());
}

TEST(PrinterPortTest, TheSinkIsNamedByTheEnvironmentAndCommandsAreSplitIntoWords) {
    const testing::SavedEnvironment printer_name("VELKOR_PRINTER");
    ::unsetenv("VELKOR_PRINTER");
    EXPECT_EQ(printer_sink_name(), "|lp");
    ::setenv("VELKOR_PRINTER", "", 1);
    EXPECT_EQ(printer_sink_name(), "|lp");
    EXPECT_EQ(command_words("  lp  -d\toffice "), (std::vector<std::string>{"lp", "-d", "office"}));
    // Quotes and semicolons have no shell meaning here: the split is at blanks alone.
    EXPECT_EQ(command_words("lp 'a; rm x'"), (std::vector<std::string>{"lp", "'a;", "rm", "x'"}));
}

}  // namespace
}  // namespace velkor
