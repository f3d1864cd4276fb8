/*
 * Runs a plain-text accounting program on a journal and turns its flat balance report into cents
 * by account. peer_asset_balances joins the two steps: command_output collects the printed text
 * through a pipe, and flat_balances parses it line by line. peer_installed tells a caller
 * beforehand whether the shell can find the program.
 */
#include "support/peer_balances.h"

#include <stdio.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace velkor::testing {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

Balances flat_balances(const std::string& report) {
    Balances balances;
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string amount;
        // The first word is the amount and the rest of the line the account, so account names may
        // contain spaces. Blank lines and lines without an account are skipped.
        if (!(fields >> amount)) continue;
        std::string account;
        std::getline(fields, account);
        account = trimmed(account);
        if (account.empty()) continue;
        amount.erase(std::remove(amount.begin(), amount.end(), '$'), amount.end());
        amount.erase(std::remove(amount.begin(), amount.end(), ','), amount.end());
        // "$-1,182.90" has become "-1182.90" here and gives -118290. Rounding is needed because
        // the product can fall just beside a whole number.
        balances[account] = std::llround(std::stod(amount) * 100);
    }
    return balances;
}

bool peer_installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string command_output(const std::string& command, int& status) {
    // The -1 stands if the pipe cannot be opened or the shell is ended by a signal.
    status = -1;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string out;
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int ended = ::pclose(pipe);
    if (WIFEXITED(ended)) status = WEXITSTATUS(ended);
    return out;
}

Balances peer_asset_balances(const std::string& program, const std::string& journal) {
    int status = -1;
    const std::string report =
        command_output(program + " -f '" + journal + "' balance --flat --no-total Assets", status);
    return flat_balances(report);
}

}  // namespace velkor::testing
