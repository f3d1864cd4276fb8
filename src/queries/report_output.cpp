/*
 * Collects a report in one string, with line() keeping the line count on which the page breaks
 * depend.
 */
#include "queries/report_output.h"

namespace velkor {

namespace {

constexpr int kPageLines = 32000;
constexpr int kPageWidth = 80;

}  // namespace

void TextOutput::line(std::string_view text) {
    if (line_ > kPageLines) new_page();
    text_ += text;
    text_ += '\n';
    ++line_;
}

void TextOutput::centred(std::string_view text) {
    const int length = static_cast<int>(text.size());
    // A text of 75 characters gets 2 blanks, the odd one falling to the right.
    const int blanks = length < kPageWidth ? (kPageWidth - length) / 2 : 0;
    line(std::string(static_cast<std::size_t>(blanks), ' ') + std::string(text));
}

void TextOutput::blank_lines(int count) {
    for (int i = 0; i < count; ++i)
        line("");
}

void TextOutput::new_page() {
    text_ += "<< FORM FEED >>\n";
    line_ = 1;
}

bool TextOutput::need_lines(int count, std::string_view heading) {
    if (kPageLines - line_ + 1 >= count) return false;
    new_page();
    if (!heading.empty()) centred(heading);
    return true;
}

}  // namespace velkor
