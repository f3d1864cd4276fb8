#pragma once

namespace velkor {

struct CivilDate {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
};

// The system's local date. Tests may put a fixed date in its place; a build
// configured with VELKOR_FAULT_INJECTION also takes it from VELKOR_TODAY
// (2026-03-15) for tests of the real program. Other builds ignore it.
CivilDate system_today();
using TodaySource = CivilDate (*)();
TodaySource set_today_source(TodaySource source);  // nullptr restores the system clock

// Pauses of the program (the busy window's short wait, the pause after a
// beep). Tests put a hook in place so that the suite never sleeps.
void pause_ms(int milliseconds);
using PauseHook = void (*)(int milliseconds);
PauseHook set_pause_hook(PauseHook hook);  // nullptr restores real sleeping

}  // namespace velkor
