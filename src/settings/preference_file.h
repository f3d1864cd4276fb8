#pragma once

namespace velkor {

// The preferences file, in the current directory.
constexpr const char* kPreferencesFileName = "VELKOR.CFG";

// Applies the load defaults, reads VELKOR.CFG when there is one (a missing
// file is no error) and brings the preferences into force.
void load_preferences();

// Writes the items in use to VELKOR.CFG, replacing the old file only once the
// new one is complete. Reports and returns false when it cannot.
bool save_preferences();

}  // namespace velkor
