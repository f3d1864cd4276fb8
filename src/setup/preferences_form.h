#pragma once

namespace velkor {

// "User Preferences": the " User Preferences " form, in which the user
// changes, saves, uses, restores or discards the preferences and prints a
// printer test page.
void user_preferences();

}  // namespace velkor
