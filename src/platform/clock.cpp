#include "platform/clock.h"

#include <chrono>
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
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

PauseHook set_pause_hook(PauseHook hook) {
    PauseHook old = pause_hook;
    pause_hook = hook;
    return old;
}

}  // namespace velkor
