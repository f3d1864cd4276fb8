/*
 * Converts a names entry between its 256-byte record and a NameEntry, and defines the order in
 * which names are sorted. Decoding and encoding share one set of offsets, so a change to the
 * layout reaches both. compare_names builds on name_key, so the whole names decide only when the
 * keys agree.
 */
#include "list_files/name_entry.h"

#include <algorithm>

#include "register/byte_fields.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kNameAt = 0;
constexpr int kPhoneAt = 34;
constexpr int kAddressAt = 76;
constexpr int kEndMarkAt = 244;
constexpr int kTailAt = 245;

int key_char(std::string_view text, std::size_t i) {
    if (i >= text.size()) return 0;
    auto c = static_cast<signed char>(text[i]);
    // Bytes from 128 up are negative as signed char and so count as 0.
    return std::clamp<int>(c, 0, 127);
}

}  // namespace

NameEntry decode_name_entry(std::span<const std::uint8_t, kNameRecordSize> bytes) {
    NameEntry entry;
    entry.name = get_text(bytes, kNameAt, kNameWidth);
    entry.phone = get_text(bytes, kPhoneAt, kPhoneWidth);
    for (int line = 0; line < kAddressLines; ++line)
        entry.address[line] = get_text(bytes, kAddressAt + line * kAddressWidth, kAddressWidth);
    std::copy_n(bytes.begin() + kTailAt, kNameTailSize, entry.tail.begin());
    return entry;
}

NameRecord encode_name_entry(const NameEntry& entry) {
    NameRecord record{};
    put_chars(record, kNameAt, kNameWidth, entry.name);
    put_chars(record, kPhoneAt, kPhoneWidth, entry.phone);
    for (int line = 0; line < kAddressLines; ++line)
        put_chars(record, kAddressAt + line * kAddressWidth, kAddressWidth, entry.address[line]);
    record[kEndMarkAt] = 0;
    std::copy(entry.tail.begin(), entry.tail.end(), record.begin() + kTailAt);
    return record;
}

std::int16_t name_key(std::string_view name) {
    std::string upper = to_upper(name);
    // For "Smith" the characters S (83) and M (77) give 83 * 128 + 77 = 10701; the largest key,
    // 127 * 128 + 127 = 16383, still fits 16 bits.
    return static_cast<std::int16_t>(key_char(upper, 0) * 128 + key_char(upper, 1));
}

int compare_names(std::string_view a, std::string_view b) {
    int ka = name_key(a);
    int kb = name_key(b);
    if (ka != kb) return ka < kb ? -1 : 1;
    return to_upper(trim_right(a)).compare(to_upper(trim_right(b)));
}

}  // namespace velkor
