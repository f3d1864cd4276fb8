#pragma once

namespace velkor {

// Opens VELKOR.OCC in the list files location, offering to look elsewhere or
// create a new file when it is missing. True when it is open.
bool open_occasions();

}  // namespace velkor
