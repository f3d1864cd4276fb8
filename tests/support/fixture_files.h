#pragma once

#include <filesystem>
#include <string>

namespace velkor::testing {

// Copies a fixture register (tests/fixtures, VELKOR_FIXTURES_DIR) to
// `to`, writable, so that a test may open it for writing.
inline void copy_fixture(const std::string& name, const std::string& to) {
    const std::filesystem::path from = std::filesystem::path(VELKOR_FIXTURES_DIR) / name;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(to, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

}  // namespace velkor::testing
