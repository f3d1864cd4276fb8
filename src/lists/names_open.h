#pragma once

namespace velkor {

// Opens VELKOR.NAM in the list files location for the list screen and the
// printouts, asking where to look when it is not there; "Create new file"
// makes a new one that starts with a first entry. True when it is open.
bool open_names_for_list();

}  // namespace velkor
