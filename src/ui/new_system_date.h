#pragma once

namespace velkor {

// "change system Date": asks for a date until one is typed that reads, then
// makes it the program's today. Esc leaves today as it is.
void new_system_date();

}  // namespace velkor
