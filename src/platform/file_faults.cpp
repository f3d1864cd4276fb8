/*
 * Numbers the changes of the file layer and gives one chosen number a fault. file_change_fails
 * adds one to the count and compares it with fault_at; arming sets the count back to 0, so the
 * next change is number 1. With VELKOR_FAULT_INJECTION the first change also loads a plan from the
 * environment before it is counted.
 */
#include "platform/file_faults.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace velkor {

namespace {

long counted = 0;
long fault_at = 0;  // 0: none
FaultAction fault_action = FaultAction::Fail;

#ifdef VELKOR_FAULT_INJECTION
std::string tally_path;

// Runs through atexit, so a run ended by SIGKILL writes no tally.
void write_tally() {
    if (FILE* out = std::fopen(tally_path.c_str(), "w")) {
        std::fprintf(out, "%ld\n", counted);
        std::fclose(out);
    }
}

FaultAction action_named(const char* name) {
    if (std::strcmp(name, "kill") == 0) return FaultAction::Kill;
    if (std::strcmp(name, "term") == 0) return FaultAction::Terminate;
    if (std::strcmp(name, "hup") == 0) return FaultAction::HangUp;
    return FaultAction::Fail;
}

// The plan a test of the real program gave in the environment, read once.
void read_environment_plan() {
    static bool read = false;
    if (read) return;
    read = true;
    if (const char* at = std::getenv("VELKOR_FAULT_AT")) {
        fault_at = std::strtol(at, nullptr, 10);
        const char* action = std::getenv("VELKOR_FAULT_ACTION");
        fault_action = action_named(action ? action : "fail");
    }
    if (const char* tally = std::getenv("VELKOR_FAULT_TALLY")) {
        tally_path = tally;
        std::atexit(write_tally);
    }
}
#else
void read_environment_plan() {}
#endif

}  // namespace

void arm_file_fault(long at, FaultAction action) {
    counted = 0;
    fault_at = at;
    fault_action = action;
}

// 0 matches no change, because the count is at least 1 by the time it is compared.
void disarm_file_faults() { arm_file_fault(0); }

long file_changes_counted() { return counted; }

bool file_change_fails() {
    read_environment_plan();
    // With fault_at 3, changes 1 and 2 pass, 3 gets the action and 4 passes again: a fault strikes
    // once for each arming.
    if (++counted != fault_at) return false;
    switch (fault_action) {
        case FaultAction::Fail:
            // No system call runs for a refused change, so errno has to be set here for callers
            // that read it.
            errno = ENOSPC;
            return true;
        case FaultAction::Kill:
            ::kill(::getpid(), SIGKILL);
            return true;
        case FaultAction::Terminate:
            ::kill(::getpid(), SIGTERM);
            return false;
        case FaultAction::HangUp:
            ::kill(::getpid(), SIGHUP);
            return false;
    }
    return false;
}

}  // namespace velkor
