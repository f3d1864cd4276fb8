/*
 * Prints the printer test page into a file and compares the lines that arrive there. A key for the
 * opening question is queued first, then print_test_page() runs to its end, and printed_lines()
 * cuts the contents of printer.out into lines. The cases cover default settings, an indent with
 * condensed mode, and a cancelled request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/print_fixture.h"
#include "setup/printer_test.h"
#include "support/menu_test_support.h"
#include "ui/keys.h"

namespace velkor {
namespace {

using PrinterTestPage = PrintTest;

// The printed lines, split at the line ends; the page ends with a form feed.
std::vector<std::string> printed_lines(std::string text) {
    std::vector<std::string> lines;
    // The two-character line end is removed with its line. What follows the last one is kept as a
    // final piece: "a\n\r\f\r" gives "a" and "\f\r".
    for (size_t end; (end = text.find("\n\r")) != std::string::npos; text.erase(0, end + 2))
        lines.push_back(text.substr(0, end));
    lines.push_back(text);
    return lines;
}

TEST_F(PrinterTestPage, PlainPrinterGetsNoIndentOrCondensedLines) {
    testing::LateInput keys(screen_);
    keys.press(key::Enter);  // Proceed
    print_test_page();
    // The third line is 66 characters of text, 12 blanks and "80", so its last digit stands in
    // column 80.
    const std::vector<std::string> expected = {
        "This is the top printable line.",
        "132-col (condensed) mode is not enabled.",
        "The '80' at the end of this line should end in column eighty . . ." +
            std::string(80 - 66 - 2, ' ') + "80",
        "End of line / new line contains <CR> & <LF>.",
        "All of the above lines should have been single spaced.",
        "A form-feed follows this line.",
        "\f\r",
    };
    EXPECT_EQ(printed_lines(contents("printer.out")), expected);
}

TEST_F(PrinterTestPage, IndentAndCondensedModeAreShown) {
    Preferences& p = preferences();
    p.indent_columns = 3;
    p.wide_mode = true;
    p.wide_on.bytes = "<on>";
    p.wide_off.bytes = "<off>";
    testing::LateInput keys(screen_);
    keys.press(key::Enter);
    print_test_page();
    const std::vector<std::string> lines = printed_lines(contents("printer.out"));
    // Guards the indexing below.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "This is the top printable line.");
    EXPECT_EQ(lines[1], "   This line and all subsequent lines will be indented as requested.");
    EXPECT_NE(lines[2].find("This line should be in condensed mode."), std::string::npos);
    EXPECT_NE(lines[2].find("<on>"), std::string::npos);
    // Drops the 3 columns of indent, so that the offsets below count from the start of the
    // 132-column ruler.
    const std::string numbers = lines[4].substr(3);
    EXPECT_EQ(numbers.size(), 132u);
    // A number ends in the column it names: offset 48 plus 2 digits is 50, 97 plus 3 is 100 and
    // 129 plus 3 is 132.
    EXPECT_EQ(numbers.substr(48, 2), "50");
    EXPECT_EQ(numbers.substr(97, 3), "100");
    EXPECT_EQ(numbers.substr(129, 3), "132");
    EXPECT_EQ(numbers.find_first_not_of(" 0123456789"), std::string::npos);
    EXPECT_NE(lines[5].find("<off>"), std::string::npos);
    EXPECT_NE(lines[5].find("This line should be back to normal (80-col) mode."),
              std::string::npos);
    // The first line was printed without the indent, yet the user's setting must come through the
    // page unchanged.
    EXPECT_EQ(p.indent_columns, 3);
}

TEST_F(PrinterTestPage, CancelRequestPrintsNothing) {
    testing::LateInput keys(screen_);
    keys.press(key::Esc);  // Cancel Request
    print_test_page();
    EXPECT_EQ(contents("printer.out"), "");
}

}  // namespace
}  // namespace velkor
