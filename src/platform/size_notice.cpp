/*
 * Builds the text that stands in for a screen that does not fit and judges the keys typed at it;
 * neither function keeps state, so the caller must pass both the same asking_to_end for the keys
 * to match the text on display.
 */
#include "platform/size_notice.h"

#include <sstream>

#include "platform/display.h"

namespace velkor {

namespace {

// Raw mode delivers Ctrl-C as this byte instead of raising an interrupt signal.
constexpr std::uint8_t kCtrlC = 3;
constexpr std::uint8_t kEsc = 27;

// The paragraphs of the notice for a terminal of rows x cols.
std::vector<std::string> notice_text(int rows, int cols, bool asking_to_end) {
    if (asking_to_end)
        return {"End VELKOR now? What is complete is saved.", "Press y for Yes, n for No."};
    std::ostringstream need;
    need << "VELKOR needs a terminal of at least " << kScreenCols << " x " << kScreenRows
         << "; this one is " << cols << " x " << rows << ".";
    std::ostringstream grow;
    grow << "Make the window larger, or in tmux: tmux resize-window";
    // Only a dimension that falls short is named, so tmux is not told to change the other.
    if (cols < kScreenCols) grow << " -x " << kScreenCols;
    if (rows < kScreenRows) grow << " -y " << kScreenRows;
    return {need.str(), grow.str(),
            "Press q or Ctrl-C to end VELKOR (it asks first; what is complete is saved)."};
}

// Width must be at least 1: at 0 the cutting loop would remove nothing and never end.
void wrap_into(std::vector<std::string>& lines, const std::string& text, std::size_t width) {
    std::istringstream words(text);
    std::string line;
    for (std::string word; words >> word;) {
        // The 1 is the joining space: at width 10, "Press y" and "for" need 11, so "for" starts a
        // new line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        // Only a word wider than the line gets here, already alone on it; its tail stays open for
        // the next word.
        while (line.size() > width) {
            lines.push_back(line.substr(0, width));
            line.erase(0, width);
        }
    }
    if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> size_notice(int rows, int cols, bool asking_to_end) {
    std::vector<std::string> lines;
    if (rows < 1 || cols < 1) return lines;
    for (const std::string& paragraph : notice_text(rows, cols, asking_to_end)) {
        if (!lines.empty()) lines.emplace_back();
        wrap_into(lines, paragraph, static_cast<std::size_t>(cols));
    }
    // The cut drops the end first, so the key help goes before the sizes.
    if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
    return lines;
}

NoticeAnswer size_notice_answer(bool asking_to_end, std::uint8_t ch) {
    if (!asking_to_end)
        return ch == 'q' || ch == 'Q' || ch == kCtrlC ? NoticeAnswer::Ask : NoticeAnswer::Nothing;
    // A repeated q or Ctrl-C does not confirm.
    if (ch == 'y' || ch == 'Y') return NoticeAnswer::End;
    if (ch == 'n' || ch == 'N' || ch == kEsc) return NoticeAnswer::Back;
    return NoticeAnswer::Nothing;
}

}  // namespace velkor
