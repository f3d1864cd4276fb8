#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "printing/check_layout.h"
#include "printing/print_fixture.h"
#include "support/register_fixture.h"
#include "values/text.h"

namespace velkor {

// A check test: the print scratch directory with a register in it holding
// the account "Checking", and the printer a file there.
using Lines = std::vector<std::string>;

class CheckTest : public PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        RegisterBuilder builder(path("VELKOR.REG"));
        account_ = builder.add_account("Checking");
        savings_ = builder.add_account("Savings");
        comment_record_ = builder.add_xact(Xact{}, "Rent for January") + 1;
        builder.finish();
    }

    void TearDown() override {
        close_test_register();
        PrintTest::TearDown();
    }

    CheckFormat& format(int account) {
        return ledger().accounts[static_cast<std::size_t>(account)].check_format;
    }
    CheckFormat& format() {
        return ledger().accounts[static_cast<std::size_t>(account_)].check_format;
    }

    // The printer file as lines, without their line ends and trailing
    // blanks, up to the form feed that ends the job.
    std::vector<std::string> printed_lines() {
        const std::string out = contents("printer.out");
        std::vector<std::string> lines;
        std::istringstream text(out.substr(0, out.find('\f')));
        for (std::string line; std::getline(text, line);) {
            std::erase(line, '\r');
            lines.push_back(trim_right(line));
        }
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        return lines;
    }

    int account_ = 0;
    int savings_ = 0;
    int comment_record_ = 0;
};

}  // namespace velkor
