/*
 * Routes process exit through one replaceable function pointer, which is never null because
 * set_exit_hook turns null back into the std::exit wrapper.
 */
#include "platform/process_exit.h"

#include <cstdlib>

namespace velkor {

namespace {

void exit_process(int status) { std::exit(status); }
ExitHook exit_hook = exit_process;

}  // namespace

void end_process(int status) { exit_hook(status); }

ExitHook set_exit_hook(ExitHook hook) {
    ExitHook old = exit_hook;
    exit_hook = hook ? hook : exit_process;
    return old == exit_process ? nullptr : old;
}

}  // namespace velkor
