#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "context/preferences.h"
#include "list_files/occasions_file.h"
#include "platform/clock.h"
#include "printing/print_fixture.h"

namespace velkor {

// Date codes the tests use.
constexpr int kFeb29 = 2 * 31 + 29;
constexpr int kMay1 = 5 * 31 + 1;
constexpr int kMay5 = 5 * 31 + 5;
constexpr int kMay10 = 5 * 31 + 10;
constexpr int kJun1 = 6 * 31 + 1;
constexpr int kDec25 = 12 * 31 + 25;

// Occasions tests in the scratch directory of a print test, which is also
// the list files location, with today fixed.
class OccasionsTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        preferences().list_location = path("");
        old_today_ = set_today_source([] { return CivilDate{1990, 3, 15}; });
    }
    void TearDown() override {
        if (occasions().list.file.is_open()) occasions().list.file.close();
        occasions() = OccasionsFile{};
        set_today_source(old_today_);
        PrintTest::TearDown();
    }

    std::string occ_path() const { return path("VELKOR.OCC"); }

    std::vector<std::uint8_t> occ_bytes() const {
        std::ifstream file(occ_path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void write_occ_bytes(const std::vector<std::uint8_t>& bytes) const {
        std::ofstream(occ_path(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    static int word_at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
        return static_cast<std::int16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
    }
    static void set_word(std::vector<std::uint8_t>& bytes, std::size_t offset, int value) {
        bytes.at(offset) = static_cast<std::uint8_t>(value & 0xff);
        bytes.at(offset + 1) = static_cast<std::uint8_t>((value >> 8) & 0xff);
    }
    // Word `word` of the record table (first 1) or the date table (first 11).
    static std::size_t table_offset(int first_record, int word) {
        return static_cast<std::size_t>(first_record - 1 + word / 25) * 72 + 2 * (word % 25);
    }
    static std::string text_at(const std::vector<std::uint8_t>& bytes, int record) {
        const auto start = bytes.begin() + (record - 1) * 72;
        return {start, start + 70};
    }

    // A file whose text records hold `texts` in record order, with the
    // positions referring to them in the order `order` gives (record numbers
    // from 21) and the codes of `codes`.
    static std::vector<std::uint8_t> file_with(const std::vector<std::string>& texts,
                                               const std::vector<int>& order,
                                               const std::vector<int>& codes) {
        std::vector<std::uint8_t> bytes((20 + texts.size()) * 72, 0);
        set_word(bytes, table_offset(1, 0), static_cast<int>(texts.size()) + 20);
        for (std::size_t i = 0; i < order.size(); ++i) {
            set_word(bytes, table_offset(1, static_cast<int>(i) + 1), order[i]);
            set_word(bytes, table_offset(11, static_cast<int>(i) + 1), codes[i]);
        }
        for (std::size_t r = 0; r < texts.size(); ++r) {
            std::string text = texts[r];
            text.resize(70, ' ');
            std::copy(text.begin(), text.end(), bytes.begin() + (20 + r) * 72);
        }
        return bytes;
    }

    // The events in position order, as the tables hold them.
    static std::vector<std::pair<int, std::string>> events_in_order() {
        std::vector<std::pair<int, std::string>> events;
        for (int i = 1; i <= occasions().count; ++i) {
            std::string text = event_text(i);
            text.erase(text.find_last_not_of(' ') + 1);
            events.emplace_back(occasions().codes[i], text);
        }
        return events;
    }

  private:
    TodaySource old_today_ = nullptr;
};

}  // namespace velkor
