#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velkor {

// One entry of the names-and-addresses file: blank-padded texts of fixed
// widths, 256 bytes on file.
constexpr int kNameRecordSize = 256;
constexpr int kNameWidth = 34;
constexpr int kPhoneWidth = 42;
constexpr int kAddressWidth = 42;
constexpr int kAddressLines = 4;
constexpr int kNameTailSize = 11;  // bytes after the texts that nothing reads

struct NameEntry {
    std::string name = std::string(kNameWidth, ' ');  // by convention surname, comma, first names
    std::string phone = std::string(kPhoneWidth, ' ');
    std::array<std::string, kAddressLines> address{
        std::string(kAddressWidth, ' '), std::string(kAddressWidth, ' '),
        std::string(kAddressWidth, ' '), std::string(kAddressWidth, ' ')};
    std::array<std::uint8_t, kNameTailSize> tail{};  // kept as read, written back unchanged
};

using NameRecord = std::array<std::uint8_t, kNameRecordSize>;

NameEntry decode_name_entry(std::span<const std::uint8_t, kNameRecordSize> bytes);
NameRecord encode_name_entry(const NameEntry& entry);

// The search key of a name: its first two characters made upper case, each
// clamped to 0..127 as a signed byte, as c1 * 128 + c2. A missing character
// counts as 0.
std::int16_t name_key(std::string_view name);

// The sorted order of names: by key, then by the upper-cased names with the
// trailing blanks off. Negative, 0 or positive.
int compare_names(std::string_view a, std::string_view b);

}  // namespace velkor
