#pragma once

namespace velkor {

// Opens VELKOR.NAM in the list files location, asking where to look when it
// is not there. With `offer_create` (the list screen) the file is opened for
// writing where it may be written, and "Create new file" makes a new one that
// starts with a first entry; without it (the printouts) it is only read.
// True when it is open.
bool open_names_for_list(bool offer_create);

}  // namespace velkor
