#pragma once

namespace velkor {

// Long name of a month slot 0 to 14 ("Previous Years", "January" ...
// "December", "Future Years", "Standard Xacts").
const char* slot_long_name(int slot);

}  // namespace velkor
