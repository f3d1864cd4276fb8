#pragma once

#include "context/preferences.h"
#include "ui/form.h"

namespace velkor {

// What the " User Preferences " form keeps while it runs (the form's owner).
struct PreferencesScreen {
    Preferences copied;    // the items as the form found them, for "Quit" with discard
    bool changed = false;  // a field was left
    bool rebuild = false;  // the colours changed or the file was read: open the form anew
};

// The check of every preference field: tests the text typed for the current
// field, sets its item, and shows the items again.
bool check_preference(Form& form, int reason);

// Each field shows its item's text; the items in use are the fields shown.
void show_preference_values(Form& form);

}  // namespace velkor
