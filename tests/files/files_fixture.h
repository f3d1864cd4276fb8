/*
 * Test base for code that works on register files by relative name. Set-up moves the process into
 * the scratch directory and clears the global file state; tear-down undoes both in the opposite
 * order, so neither leaks into the next test.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "register/register_io.h"
#include "support/register_fixture.h"

namespace velkor {

// A register test run in its own scratch directory as the current one, with
// the file state of the register (location, write failures) fresh.
class FilesTest : public RegisterTest {
  protected:
    void SetUp() override {
        RegisterTest::SetUp();
        // Read before the change of directory: tear-down needs it to leave the scratch directory
        // before the base class takes its turn.
        old_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(path(""));
        reset_file_state();
    }

    void TearDown() override {
        reset_file_state();
        std::filesystem::current_path(old_dir_);
        RegisterTest::TearDown();
    }

    static void reset_file_state() {
        register_file_state() = RegisterFileState{};
        // Failed reads are remembered apart from register_file_state(), so assigning a fresh state
        // would not clear them.
        forget_failed_reads();
    }

    static std::vector<std::string> report_texts() {
        std::vector<std::string> texts;
        for (const auto& [kind, text] : reports())
            texts.push_back(text);
        return texts;
    }

    static void write_text_file(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }

    static std::string text_file(const std::string& name) {
        const std::vector<std::uint8_t> bytes = file_bytes(name);
        return {bytes.begin(), bytes.end()};
    }

  private:
    std::filesystem::path old_dir_;
};

}  // namespace velkor
