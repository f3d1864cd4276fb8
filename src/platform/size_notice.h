#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velkor {

// The notice a terminal smaller than the screen shows instead of it: the size
// it has, how to get a larger one and how to end the program; or, once the
// user asked to end, the question. Word-wrapped to `cols`, a blank line
// between paragraphs, and cut to `rows` lines.
std::vector<std::string> size_notice(int rows, int cols, bool asking_to_end);

// What a key typed at the notice does: q or Ctrl-C asks whether to end the
// program; at the question y ends it and n or Esc goes back to the notice.
// Every other key is discarded.
enum class NoticeAnswer { Nothing, Ask, Back, End };
NoticeAnswer size_notice_answer(bool asking_to_end, std::uint8_t ch);

}  // namespace velkor
