#pragma once

namespace velkor {

// Fault injection for the file layer. Every change the program makes to the
// file system (a write, a flush, a length set, a rename) is counted here
// first. It is inert until a test arms it: then the chosen change fails as a
// full disk would, and the file layer reports that failure to its caller.
//
// A build configured with VELKOR_FAULT_INJECTION also honours, for tests of
// the real program, the environment variables VELKOR_FAULT_AT (the number of
// the change, counted from the start of the run), VELKOR_FAULT_ACTION ("kill"
// ends the program with SIGKILL before that change is made, "term" and "hup"
// send it the signal and let the change go on, "fail" makes it fail) and
// VELKOR_FAULT_TALLY (a file that receives the number of changes counted when
// the program ends). Other builds ignore them.

enum class FaultAction { Fail, Kill, Terminate, HangUp };

// Counting starts again from 0; the `at`-th change from now gets the action.
void arm_file_fault(long at, FaultAction action = FaultAction::Fail);
// Counting starts again from 0 and no change fails.
void disarm_file_faults();
// Changes counted since the last arming (or the start of the run).
long file_changes_counted();

// Counts one change; true when it must fail. Called by the file layer only.
bool file_change_fails();

}  // namespace velkor
