#pragma once

#include <string_view>

namespace velkor {

// The call points of the "Please wait ..." window for the register's long
// operations. The window itself is not built yet: until it is, these show
// nothing.
void show_busy_notice(std::string_view message);
void remove_busy_notice();

}  // namespace velkor
