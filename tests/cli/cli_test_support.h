/*
 * Gives each test a fresh temporary directory, removed with its contents afterwards, and the paths
 * of files inside it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace velkor::testing {

// A test in its own scratch directory.
class ScratchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "velkor-cli-XXXXXX");
        // mkdtemp writes the generated name over the X's, so `pattern` holds the real path only
        // after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string dir() const { return dir_.string(); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

  private:
    std::filesystem::path dir_;
};

}  // namespace velkor::testing
