/*
 * Gives the names tests a file to work on, built either through the program's own calls or byte by
 * byte. The open file is one shared object reached through names_file(), so it is reset around a
 * test, and names_in_order() reads whatever is open there. write_layout() and names_bytes() go
 * straight to the file on disk, so a test opens or closes the names file to move between the two
 * views.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "list_files/names_file.h"
#include "list_files/names_index.h"
#include "printing/print_fixture.h"
#include "values/text.h"

namespace velkor {

// A names test in a scratch directory on the headless screen, with the names
// file closed before and after.
class NamesTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        names_file() = NamesFile{};
    }

    void TearDown() override {
        // Closing comes first, because assigning a fresh NamesFile discards the state that
        // close_names_file() works on.
        close_names_file();
        names_file() = NamesFile{};
        PrintTest::TearDown();
    }

    static NameEntry entry(const std::string& name, const std::string& phone = "",
                           const std::string& line1 = "") {
        NameEntry e;
        e.name = fit(name, kNameWidth);
        e.phone = fit(phone, kPhoneWidth);
        e.address[0] = fit(line1, kAddressWidth);
        return e;
    }

    // A new, empty VELKOR.NAM in the scratch directory, open.
    static void create_names() {
        File file;
        ASSERT_TRUE(file.create(kNamesFileName));
        // The header records are laid down before start_new_names_file() takes the file over by
        // move.
        ASSERT_TRUE(file.set_length(kNamesHeaderRecords * kNameRecordSize));
        ASSERT_TRUE(start_new_names_file(std::move(file), kNamesFileName));
    }

    static void reopen_names() {
        // Closing first makes the following reads come from what reached the disk.
        close_names_file();
        ASSERT_TRUE(open_names_quietly());
    }

    static std::vector<std::string> names_in_order() {
        std::vector<std::string> names;
        for (int i = 1; i <= names_file().count; ++i)
            names.push_back(trim(read_name_entry(i).name));
        return names;
    }

    // A file of raw records: the tables as words, then the entries.
    static void write_layout(const std::vector<std::int16_t>& order,
                             const std::vector<std::int16_t>& keys,
                             const std::vector<NameEntry>& entries) {
        std::vector<std::uint8_t> bytes(kNamesHeaderRecords * kNameRecordSize, 0);
        // A table runs 125 words to a record, low byte first, so word 125 of `order` starts record
        // 2. `order` may hold at most 250 words: word 250 would fall on record 3, where `keys`
        // begins.
        auto put_table = [&](const std::vector<std::int16_t>& table, int first_record) {
            for (std::size_t i = 0; i < table.size(); ++i) {
                std::size_t at = (first_record - 1 + i / 125) * kNameRecordSize + (i % 125) * 2;
                bytes[at] = static_cast<std::uint8_t>(table[i] & 0xff);
                bytes[at + 1] = static_cast<std::uint8_t>((table[i] >> 8) & 0xff);
            }
        };
        put_table(order, 1);
        put_table(keys, 3);
        for (const NameEntry& e : entries) {
            NameRecord record = encode_name_entry(e);
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        std::ofstream(kNamesFileName, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    static std::vector<std::uint8_t> names_bytes() {
        std::ifstream file(kNamesFileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The cast to 16 bits restores the sign, so bytes ff ff give -1. The caller keeps offset + 1
    // inside `bytes`.
    static std::int16_t word_at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
        return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
    }
};

}  // namespace velkor
