/*
 * Centres text on a row, starting at column 1 when it fills or exceeds the row.
 */
#include "ui/centred_text.h"

#include "ui/screen.h"

namespace velkor {

void put_centred(int row, std::uint8_t attr, std::string_view text) {
    const int width = static_cast<int>(text.size());
    // On an 80-column row, 11 characters start at column 35; the odd spare column falls on the
    // right.
    put_str(row, width >= kScreenCols ? 1 : (kScreenCols - width) / 2 + 1, attr, text);
}

}  // namespace velkor
