#pragma once

#include <cstddef>

namespace velkor {

// Fault injection for the file layer. Every change the program makes to the
// file system (a write, a flush, a length set, a rename) is counted here
// first. It is inert until a test arms it: then the chosen change gets the
// chosen action, and the file layer reports a failure to its caller.
//
// A build configured with VELKOR_FAULT_INJECTION also honours, for tests of
// the real program, the environment variables VELKOR_FAULT_AT (the number of
// the change, counted from the start of the run), VELKOR_FAULT_ACTION (the
// action's name below) and VELKOR_FAULT_TALLY (a file that receives the number
// of changes counted when the program ends). Other builds ignore them.

enum class FaultAction {
    Fail,         // "fail": that change fails as on a full disk, later ones work
    FailOnwards,  // "fail-onwards": that change and every later one fail: a disk that stays full
    Tear,         // "tear": that write puts only the first half of its bytes, then the process
                  // is killed with SIGKILL; a change that is not a write is killed before it
    Kill,         // "kill": the process is killed with SIGKILL before that change
    Terminate,    // "term": the process is sent SIGTERM and the change goes on
    HangUp,       // "hup": the process is sent SIGHUP and the change goes on
};

// Counting starts again from 0; the `at`-th change from now gets the action.
void arm_file_fault(long at, FaultAction action = FaultAction::Fail);
// Counting starts again from 0 and no change fails.
void disarm_file_faults();
// Changes counted since the last arming (or the start of the run).
long file_changes_counted();

// Counts one change; true when it must fail. Called by the file layer only.
bool file_change_fails();

// Counts one write of `size` bytes. Called by the file layer only, which
// writes `length` bytes of them unless the write fails, then calls
// file_write_done(plan), which ends the process after a torn write.
struct FileWritePlan {
    bool fails = false;
    std::size_t length = 0;
    bool torn = false;
};
FileWritePlan plan_file_write(std::size_t size);
void file_write_done(const FileWritePlan& plan);

}  // namespace velkor
