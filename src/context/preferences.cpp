/*
 * Holds the preferences record and its unsaved flag, created on first use.
 */
#include "context/preferences.h"

namespace velkor {

Preferences& preferences() {
    static Preferences record;
    return record;
}

bool& preferences_unsaved() {
    static bool unsaved = false;
    return unsaved;
}

}  // namespace velkor
