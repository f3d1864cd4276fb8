#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/process_exit.h"
#include "register/register_io.h"
#include "support/register_fixture.h"

namespace velkor {

// A register test run in its own scratch directory as the current one.
class FilesTest : public RegisterTest {
  protected:
    void SetUp() override {
        RegisterTest::SetUp();
        old_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(path(""));
        old_pause_ = set_pause_hook([](int) {});
        old_exit_ = set_exit_hook([](int status) { exit_status() = status; });
        exit_status() = -1;
    }

    void TearDown() override {
        set_exit_hook(old_exit_);
        set_pause_hook(old_pause_);
        std::filesystem::current_path(old_dir_);
        RegisterTest::TearDown();
    }

    // The file state of the register (location, write failures) fresh, as
    // for another opening within the test.
    static void reset_file_state() {
        register_file_state() = RegisterFileState{};
        forget_failed_reads();
    }

    // The status the program ended with, -1 while it has not ended.
    static int& exit_status() {
        static int status = -1;
        return status;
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
    PauseHook old_pause_ = nullptr;
    ExitHook old_exit_ = nullptr;
};

}  // namespace velkor
