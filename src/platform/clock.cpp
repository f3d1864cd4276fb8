#include "platform/clock.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

namespace velkor {

namespace {

CivilDate local_date() {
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
