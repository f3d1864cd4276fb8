/*
 * Keeps a global pointer to the current progress receiver, which is not owned here, and falls back
 * to a silent one when it is null.
 */
#include "register/progress.h"

namespace velkor {

namespace {

RegisterProgress silent;
RegisterProgress* installed = nullptr;

}  // namespace

RegisterProgress* set_register_progress(RegisterProgress* progress) {
    RegisterProgress* old = installed;
    installed = progress;
    return old;
}

RegisterProgress& register_progress() { return installed ? *installed : silent; }

}  // namespace velkor
