#include "platform/clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

namespace velkor {

namespace {

#ifdef VELKOR_FAULT_INJECTION
// A test of the real program pins its today with VELKOR_TODAY=YYYY-MM-DD;
// the program then runs as if the system's date were that day. Read once; a
// value that is not such a date ends the run, so that a mistyped pin never
// passes for the machine's date.
const CivilDate* pinned_date() {
    static const CivilDate* pinned = []() -> const CivilDate* {
        const char* setting = std::getenv("VELKOR_TODAY");
        if (setting == nullptr) return nullptr;
        static CivilDate date;
        char rest = 0;
        if (std::sscanf(setting, "%d-%d-%d%c", &date.year, &date.month, &date.day, &rest) != 3 ||
            date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) {
            std::fprintf(stderr, "velkor: VELKOR_TODAY=%s is not a date such as 2026-03-15\n",
                         setting);
            std::exit(2);
        }
        return &date;
    }();
    return pinned;
}
#else
const CivilDate* pinned_date() { return nullptr; }
#endif

CivilDate local_date() {
    if (const CivilDate* pinned = pinned_date()) return *pinned;
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return CivilDate{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

TodaySource today_source = nullptr;
PauseHook pause_hook = nullptr;

// VELKOR_PAUSES=0 in the environment skips the pauses' sleeping, so that a
// measurement of the whole program can tell its work from its pauses.
bool pauses_skipped() {
    static const bool skipped = [] {
        const char* setting = std::getenv("VELKOR_PAUSES");
        return setting != nullptr && std::strcmp(setting, "0") == 0;
    }();
    return skipped;
}

}  // namespace

CivilDate system_today() { return today_source ? today_source() : local_date(); }

TodaySource set_today_source(TodaySource source) {
    TodaySource old = today_source;
    today_source = source;
    return old;
}

void pause_ms(int milliseconds) {
    if (milliseconds <= 0) return;
    if (pause_hook) {
        pause_hook(milliseconds);
        return;
    }
    if (!pauses_skipped()) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

PauseHook set_pause_hook(PauseHook hook) {
    PauseHook old = pause_hook;
    pause_hook = hook;
    return old;
}

}  // namespace velkor
