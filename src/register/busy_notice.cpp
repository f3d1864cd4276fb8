/*
 * Both functions return at once, so a call has no effect.
 */
#include "register/busy_notice.h"

namespace velkor {

void show_busy_notice(std::string_view) {}

void remove_busy_notice() {}

}  // namespace velkor
