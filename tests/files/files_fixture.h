#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "register/ledger.h"
#include "register/register_io.h"
#include "values/report.h"

namespace velkor {

struct CapturedReport {
    ReportKind kind;
    std::string text;
};

// Runs a test in a fresh, empty current directory with no register open, and
// collects every report made meanwhile.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        old_dir_ = std::filesystem::current_path();
        std::string pattern = std::filesystem::temp_directory_path() / "velkor-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        reset_register_state();
        reports().clear();
        old_sink_ = set_report_sink([](ReportKind kind, std::string_view text) {
            reports().push_back({kind, std::string(text)});
        });
    }

    void TearDown() override {
        set_report_sink(old_sink_);
        reset_register_state();
        std::filesystem::current_path(old_dir_);
        std::filesystem::remove_all(dir_);
    }

    static void reset_register_state() {
        register_file().close();
        register_file_state() = RegisterFileState{};
        forget_failed_reads();
        ledger_free();
        ledger().file_open = false;
        ledger().register_read = false;
        ledger().read_only = false;
        ledger().header_changed = false;
    }

    static std::vector<CapturedReport>& reports() {
        static std::vector<CapturedReport> captured;
        return captured;
    }

    static std::vector<std::string> report_texts() {
        std::vector<std::string> texts;
        for (const CapturedReport& r : reports())
            texts.push_back(r.text);
        return texts;
    }

    static std::string file_bytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static void write_bytes(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path old_dir_;
    std::filesystem::path dir_;
    ReportSink old_sink_ = nullptr;
};

}  // namespace velkor
