/*
 * Builds one sentence naming the needed and the actual size, wraps it greedily at blanks and keeps
 * the first lines that fit.
 */
#include "platform/size_notice.h"

#include <sstream>

#include "platform/display.h"

namespace velkor {

std::vector<std::string> size_notice(int rows, int cols) {
    std::ostringstream text;
    text << "VELKOR needs a terminal of at least " << kScreenCols << " x " << kScreenRows
         << "; this one is " << cols << " x " << rows << ".";
    std::vector<std::string> lines;
    if (rows < 1 || cols < 1) return lines;
    const std::size_t width = static_cast<std::size_t>(cols);
    std::istringstream words(text.str());
    std::string line;
    for (std::string word; words >> word;) {
        // The 1 is the joining blank: at width 10, "VELKOR" and "needs" make 12, so the line is
        // flushed first.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        // A word wider than the terminal is cut into full-width pieces; its tail stays open for
        // the next word.
        while (line.size() > width) {
            lines.push_back(line.substr(0, width));
            line.erase(0, width);
        }
    }
    if (!line.empty()) lines.push_back(line);
    if (lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
    return lines;
}

}  // namespace velkor
