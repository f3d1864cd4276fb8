#pragma once

namespace velkor {

// "create new Register File": asks for the period, the location and the
// limits, closes the loaded register, creates VELKOR.REG at the location
// and loads it as a new, empty, write-enabled register. Leaving before the
// old register is closed changes nothing; a failure after that leaves no
// register loaded.
void new_register();

}  // namespace velkor
