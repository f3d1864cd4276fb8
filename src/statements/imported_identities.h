#pragma once

#include <set>
#include <string>

namespace velkor {

// The identities of the statement lines imported so far, per account, kept
// in VELKOR.IMP beside the register: one line each, the account's internal
// index, a tab and the identity.
class ImportedIdentities {
  public:
    // Reads the file of the register at `register_path`; a missing file holds
    // none. False with `fault` when it exists but cannot be read.
    bool read(const std::string& register_path, std::string& fault);

    std::set<std::string> of_account(int account) const;
    void add(int account, const std::string& identity);

    // Writes the file anew in one step (a new version renamed over it).
    bool write(std::string& fault) const;

  private:
    std::string path_;
    std::set<std::pair<int, std::string>> known_;
};

}  // namespace velkor
