/*
 * Numbers the changes announced by the file layer and decides what becomes of each. One function
 * does the counting and compares the number with the armed plan; the two entry points turn its
 * verdict into a plain failure or a write plan. The count and the plan are shared by the whole
 * process, and arming replaces both.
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

// Runs through atexit, so a process ended by SIGKILL leaves no tally.
void write_tally() {
    if (FILE* out = std::fopen(tally_path.c_str(), "w")) {
        std::fprintf(out, "%ld\n", counted);
        std::fclose(out);
    }
}

FaultAction action_named(const char* name) {
    if (std::strcmp(name, "fail-onwards") == 0) return FaultAction::FailOnwards;
    if (std::strcmp(name, "tear") == 0) return FaultAction::Tear;
    if (std::strcmp(name, "kill") == 0) return FaultAction::Kill;
    if (std::strcmp(name, "term") == 0) return FaultAction::Terminate;
    if (std::strcmp(name, "hup") == 0) return FaultAction::HangUp;
    // "fail" and any unknown name both end here.
    return FaultAction::Fail;
}

// The plan a test of the real program gave in the environment, read once.
void read_environment_plan() {
    // The environment is read at the first counted change, so a plan found there replaces one
    // armed before it.
    static bool read = false;
    if (read) return;
    read = true;
    if (const char* at = std::getenv("VELKOR_FAULT_AT")) {
        // Text that is no number gives 0, which means no fault.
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

void disarm_file_faults() { arm_file_fault(0); }

long file_changes_counted() { return counted; }

namespace {

[[noreturn]] void kill_now() {
    ::kill(::getpid(), SIGKILL);
    std::abort();  // not reached: SIGKILL cannot be caught
}

// Counts one change; what is to become of it.
enum class ChangeFate { Made, Fails, Torn };

ChangeFate count_change() {
    read_environment_plan();
    ++counted;
    // With a fault at 3, changes 1 and 2 are made, the third gets the action, and from the fourth
    // on only FailOnwards still fails.
    if (fault_at == 0 || counted < fault_at) return ChangeFate::Made;
    if (counted > fault_at)
        return fault_action == FaultAction::FailOnwards ? ChangeFate::Fails : ChangeFate::Made;
    switch (fault_action) {
        case FaultAction::Fail:
        case FaultAction::FailOnwards:
            return ChangeFate::Fails;
        case FaultAction::Tear:
            return ChangeFate::Torn;
        case FaultAction::Kill:
            // Does not return, so control cannot fall into the next case.
            kill_now();
        case FaultAction::Terminate:
            ::kill(::getpid(), SIGTERM);
            // Reached when the signal is caught or ignored; its default action ends the process.
            return ChangeFate::Made;
        case FaultAction::HangUp:
            ::kill(::getpid(), SIGHUP);
            return ChangeFate::Made;
    }
    return ChangeFate::Made;
}

}  // namespace

bool file_change_fails() {
    switch (count_change()) {
        case ChangeFate::Made:
            return false;
        case ChangeFate::Fails:
            // Callers that look at errno see the error of a full disk.
            errno = ENOSPC;
            return true;
        case ChangeFate::Torn:
            kill_now();  // only a write can be torn: any other change is killed before it
    }
    return false;
}

FileWritePlan plan_file_write(std::size_t size) {
    switch (count_change()) {
        case ChangeFate::Made:
            return {false, size, false};
        case ChangeFate::Fails:
            errno = ENOSPC;
            return {true, 0, false};
        case ChangeFate::Torn:
            // Half is rounded down: 7 bytes become 3, and a single byte becomes none. The write
            // itself goes ahead, and the kill waits for file_write_done.
            return {false, size / 2, true};
    }
    return {false, size, false};
}

void file_write_done(const FileWritePlan& plan) {
    if (plan.torn) kill_now();
}

}  // namespace velkor
