/*
 * Holds the one shared preferences record, built on the first call.
 */
#include "setup/preferences.h"

namespace velkor {

Preferences& preferences() {
    static Preferences record;
    return record;
}

}  // namespace velkor
