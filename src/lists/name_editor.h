#pragma once

#include "list_files/name_entry.h"

namespace velkor {

// The buttons a caller asks the name editor for.
constexpr int kNameSaveButton = 1;
constexpr int kNameUseButton = 2;  // check printing: use the entry for this check only
constexpr int kNameCancelButton = 4;

enum class NameEditResult { Save, Use, Cancel };

// Edits the entry in a window placed near `caller_row`. The entry holds the
// edited texts unless the result is Cancel; an entry whose name is left
// blank counts as cancelled.
NameEditResult edit_name_entry(NameEntry& entry, int buttons, int caller_row);

}  // namespace velkor
