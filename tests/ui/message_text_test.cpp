#include "ui/message_text.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/hot_key.h"

namespace velkor {
namespace {

// The lines of a wrapped text, as the texts they cover.
std::vector<std::string> wrapped(std::string_view text, int width) {
    std::vector<std::string> out;
    for (TextLine line : wrap_text(text, width))
        out.emplace_back(
            text.substr(static_cast<size_t>(line.start), static_cast<size_t>(line.length)));
    return out;
}

using Lines = std::vector<std::string>;

TEST(WrapText, BreaksAtNewlinesSpacesOrTheWidth) {
    struct Case {
        const char* text;
        int width;
        Lines lines;
    };
    const std::string word50(50, 'w');
    const Case cases[] = {
        {"", 33, {}},
        {"Short one", 33, {"Short one"}},
        {"one\ntwo", 33, {"one", "two"}},
        {"one\n\ntwo\n", 33, {"one", "", "two"}},
        // The last space lies at least half the width in: the line ends there.
        {"The quick brown fox", 12, {"The quick ", "brown fox"}},
        // The only space is too early: the word is cut at the width.
        {"a bcdefghijklmnop", 10, {"a bcdefghi", "jklmnop"}},
        {word50.c_str(), 33, {std::string(33, 'w'), std::string(17, 'w')}},
        // A newline right after a full line adds no empty line.
        {"abcde\nfg", 5, {"abcde", "fg"}},
        // Widths below 5 count as 5.
        {"abcdefgh", 2, {"abcde", "fgh"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapped(c.text, c.width), c.lines) << '"' << c.text << "\" width " << c.width;
}

TEST(JoinTexts, ConcatenatesAndCutsAt160) {
    EXPECT_EQ(join_texts("Cannot interpret month: ", std::string("Fbr"), ". Input=", "Fbr 3"),
              "Cannot interpret month: Fbr. Input=Fbr 3");
    const std::string hundred(100, 'x');
    EXPECT_EQ(join_texts(hundred, hundred).size(), 160u);
    EXPECT_EQ(join_texts(), "");
}

TEST(HotKey, FirstFreeCapitalElseFirstFreeCharacter) {
    struct Case {
        const char* label;
        const char* taken;
        int index;
    };
    const Case cases[] = {
        {"Save", "", 0}, {"Skip", "S", 1}, {"change system Date", "", 14},
        {" ok ", "", 1}, {"ab", "AB", -1}, {"", "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hot_key_index(c.label, c.taken), c.index) << c.label << " taken " << c.taken;
}

}  // namespace
}  // namespace velkor
