#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "context/messages.h"
#include "context/preferences.h"
#include "settings/preference_file.h"
#include "ui/box_front_end.h"

namespace velkor {

// Runs a test in a fresh, empty current directory with the preferences at
// their initial values, and collects the text of every report made meanwhile.
class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        old_dir_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "velkor-prefs-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        preferences() = Preferences{};
        preferences_unsaved() = false;
        reports().clear();
        // The preferences come into force as in the program: the screens'
        // side takes the colour choice.
        beneath_ = set_front_end(&boxes_);
        reports_.emplace([](ReportKind, std::string_view text) { reports().emplace_back(text); });
    }

    void TearDown() override {
        preferences() = Preferences{};  // what a test loaded stays with it
        preferences_unsaved() = false;
        reports_.reset();
        set_front_end(beneath_);
        std::filesystem::current_path(old_dir_);
        std::filesystem::remove_all(dir_);
    }

    static void write_config(const std::string& contents) {
        std::ofstream(kPreferencesFileName, std::ios::binary) << contents;
    }

    static std::string read_config() {
        std::ifstream file(kPreferencesFileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static std::vector<std::string>& reports() {
        static std::vector<std::string> texts;
        return texts;
    }

  private:
    std::filesystem::path old_dir_;
    std::filesystem::path dir_;
    BoxFrontEnd boxes_;
    FrontEnd* beneath_ = nullptr;
    std::optional<ReportsTo> reports_;
};

}  // namespace velkor
