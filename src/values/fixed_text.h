#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velkor {

// Text of at most `Width` characters held in place, for the text fields of
// records that are read and copied in bulk: no heap text, copied as plain
// bytes. It reads as a std::string_view; a std::string is made only where
// one is asked for. Text longer than the width is cut, as the record's field
// cuts it when written. A new one holds `Width` blanks, as a blank field reads.
template <std::size_t Width>
class FixedText {
    static_assert(Width < 256, "the length is held in one byte");

  public:
    FixedText() { chars_.fill(' '); }
    FixedText(std::string_view text) { assign(text); }  // NOLINT: reads as text
    FixedText(const char* text) : FixedText(std::string_view(text)) {}
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    FixedText& operator=(const char* text) { return *this = std::string_view(text); }
    FixedText& operator=(const std::string& text) { return *this = std::string_view(text); }

    std::string_view view() const { return {chars_.data(), size_}; }
    operator std::string_view() const { return view(); }  // NOLINT: reads as text
    operator std::string() const { return std::string(view()); }
    std::string str() const { return std::string(view()); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char operator[](std::size_t i) const { return chars_[i]; }

    // The characters of a record's field: `source` cut at the width and
    // padded with blanks to it.
    void assign_padded(const char* source, std::size_t length) {
        length = std::min(length, Width);
        std::copy_n(source, length, chars_.begin());
        std::fill(chars_.begin() + length, chars_.end(), ' ');
        size_ = static_cast<std::uint8_t>(Width);
    }

    // Blanks added up to the width.
    void pad() {
        std::fill(chars_.begin() + size_, chars_.end(), ' ');
        size_ = static_cast<std::uint8_t>(Width);
    }
    // Whether it holds nothing but blanks.
    bool blank() const { return view().find_first_not_of(' ') == std::string_view::npos; }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }
    friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const FixedText& a, const char* b) { return a.view() == b; }
    friend bool operator==(const FixedText& a, const std::string& b) { return a.view() == b; }
    friend auto operator<=>(const FixedText& a, const FixedText& b) {
        return a.view() <=> b.view();
    }
    friend auto operator<=>(const FixedText& a, std::string_view b) { return a.view() <=> b; }

    friend std::string operator+(std::string left, const FixedText& right) {
        return left.append(right.view());
    }
    friend std::string operator+(const FixedText& left, std::string_view right) {
        return std::string(left.view()).append(right);
    }
    friend std::string operator+(const FixedText& left, const char* right) {
        return left + std::string_view(right);
    }
    friend std::string operator+(const char* left, const FixedText& right) {
        return std::string(left).append(right.view());
    }

    // Written as its text, on any stream.
    template <typename Stream>
    friend Stream& operator<<(Stream& out, const FixedText& text) {
        out << text.view();
        return out;
    }

  private:
    void assign(std::string_view text) {
        size_ = static_cast<std::uint8_t>(std::min(text.size(), Width));
        std::copy_n(text.begin(), size_, chars_.begin());
    }

    std::array<char, Width> chars_;
    std::uint8_t size_ = static_cast<std::uint8_t>(Width);
};

}  // namespace velkor
