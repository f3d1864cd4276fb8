#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "context/front_end.h"
#include "platform/file.h"
#include "register/open_register.h"
#include "register/register_adoption.h"

namespace velkor {

// A register opened for a command of the command line: VELKOR.REG is opened
// read-only under a shared lock and read whole, once, into a file in memory,
// which is loaded into the ledger as the register file, so that reading,
// repairing and validating it never write a byte of the user's file; the
// copy keeps the bytes it started with for telling what changed. Every
// report and question of the register core meanwhile is collected, not
// shown; questions take their default answers.
class PrivateRegister {
  public:
    PrivateRegister();
    ~PrivateRegister();  // closes the copy and releases the ledger
    PrivateRegister(const PrivateRegister&) = delete;
    PrivateRegister& operator=(const PrivateRegister&) = delete;

    // Loads `place`/VELKOR.REG ("" for the current directory), or `place`
    // itself when it names a file. False, with the reason, when it cannot be
    // opened or is not a register.
    bool open(const std::string& place, std::string& reason);
    // The register itself instead, opened for writing under its write lock,
    // for a command that changes it.
    bool open_in_place(const std::string& place, std::string& reason);

    const std::string& path() const { return path_; }

    // The texts reported since opening began, one per report, in order.
    std::vector<std::string>& reports() { return reports_; }

  private:
    bool read_copy(File& copy, std::string& reason);
    void find_path(const std::string& place, std::string& location);
    bool open_source(File::Mode mode, std::string& reason);
    bool adopt(File& file, const std::string& location, JournalUse journal, std::string& reason);

    OpenRegister open_;  // made first and ended last: the command's own register
    File source_;        // holds the shared lock while the command runs
    std::string path_;
    std::vector<std::string> reports_;  // outlives the front-end that fills it
    // Collects the reports, answers the questions by default and shows no
    // busy notice while the command runs; ended first.
    class Collecting : public FrontEndOverride {
      public:
        explicit Collecting(PrivateRegister& owner) : owner_(owner) {}
        void report(ReportKind kind, std::string_view text) override;
        Answer ask(const Question& question) override;
        void busy_start(std::string_view, bool) override {}
        void busy_done() override {}

      private:
        PrivateRegister& owner_;
    };
    Collecting collecting_{*this};
};

}  // namespace velkor
