#include "cli/printable_text.h"

#include <cstdint>
#include <cstring>

namespace velkor {

namespace {

bool continuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `at` (overlong forms,
// surrogates and values past U+10FFFF are not), 0 when there is none.
std::size_t sequence_length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    if (length == 0 || at + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!continuation(byte(i))) return 0;
    return length;
}

bool is_control(std::string_view text, std::size_t at, std::size_t length) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    if (length == 1) return (lead < 0x20 && lead != '\n' && lead != '\t') || lead == 0x7F;
    // U+0080 to U+009F, the C1 controls.
    return length == 2 && lead == 0xC2 && static_cast<std::uint8_t>(text[at + 1]) < 0xA0;
}

// Bytes that stand for themselves: printable ASCII, the line feed and tab.
bool plain(char c) { return (c >= 0x20 && c < 0x7F) || c == '\n' || c == '\t'; }

// Whether eight bytes are all printable ASCII, tested at once: a byte below
// 0x20 borrows its high bit on subtraction, one above 0x7E carries into it.
bool all_printable(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    const std::uint64_t below = (word - kOnes * 0x20) & ~word & kHigh;
    const std::uint64_t above = ((word + kOnes * (0x7F - 0x7E)) | word) & kHigh;
    return (below | above) == 0;
}

// The end of the run of plain bytes that starts at `at`.
std::size_t plain_run_end(std::string_view text, std::size_t at) {
    while (at + 8 <= text.size() && all_printable(text.data() + at))
        at += 8;
    while (at < text.size() && plain(text[at]))
        ++at;
    return at;
}

}  // namespace

std::string printable_text(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        // Runs of plain bytes, most of any output, are taken whole.
        const std::size_t end = plain_run_end(utf8, at);
        if (end > at) {
            out.append(utf8, at, end - at);
            at = end;
            continue;
        }
        if (utf8[at] == '\r' && at + 1 < utf8.size() && utf8[at + 1] == '\n') {
            out += "\r\n";
            at += 2;
            continue;
        }
        const std::size_t length = sequence_length(utf8, at);
        if (length == 0 || is_control(utf8, at, length)) {
            out += '?';
            at += length == 0 ? 1 : length;
            continue;
        }
        out.append(utf8, at, length);
        at += length;
    }
    return out;
}

}  // namespace velkor
