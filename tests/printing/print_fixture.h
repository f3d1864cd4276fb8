#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "context/messages.h"
#include "context/preferences.h"
#include "platform/clock.h"
#include "printing/print_job.h"
#include "support/saved_environment.h"
#include "support/screen_harness.h"
#include "ui/box_front_end.h"

namespace velkor {

// A print test on the headless screen in a fresh current directory, with the
// printer a file there ("printer.out"), the preferences at their initial
// values, no pause after a form feed and nothing that sleeps.
class PrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        old_dir_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "velkor-print-XXXXXX");
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        set_printer("printer.out");
        preferences() = Preferences{};
        preferences().pause_after_form_feed = false;
        print_reset_pending();
        old_pause_ = set_pause_hook([](int) {});
    }

    void TearDown() override {
        std::int16_t job_ok = 0;
        print_close(job_ok);
        set_pause_hook(old_pause_);
        preferences() = Preferences{};
        std::filesystem::current_path(old_dir_);
        std::filesystem::remove_all(dir_);
    }

    static void set_printer(const std::string& sink) {
        ::setenv("VELKOR_PRINTER", sink.c_str(), 1);
    }

    // A whole file of the scratch directory, "" when it is not there.
    static std::string contents(const std::string& name) {
        std::ifstream file(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // Opens a job for `destination` as the preference names it.
    static std::int16_t open_job(OutputDest destination) {
        preferences().printout_destination = destination;
        std::int16_t job_ok = 0;
        print_open(kPrintAnyDestination, job_ok);
        EXPECT_EQ(job_ok, 1);
        return job_ok;
    }

    testing::ScreenHarness screen_;

  private:
    testing::SavedEnvironment printer_name_{"VELKOR_PRINTER"};
    std::filesystem::path old_dir_;
    std::filesystem::path dir_;
    PauseHook old_pause_ = nullptr;
};

// A print test whose reports show in their message boxes, as in the program,
// instead of being captured.
class PrintReportsInBoxesTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        boxes_.emplace();
    }

    void TearDown() override {
        boxes_.reset();
        PrintTest::TearDown();
    }

  private:
    class ReportsInBoxes : public FrontEndOverride {
      public:
        void report(ReportKind kind, std::string_view text) override { boxes_.report(kind, text); }

      private:
        BoxFrontEnd boxes_;
    };
    std::optional<ReportsInBoxes> boxes_;
};

}  // namespace velkor
