/*
 * Hands callers the front end's progress display, or a shared silent one without it.
 */
#include "register/progress.h"

#include "context/front_end.h"

namespace velkor {

namespace {

RegisterProgress silent;

}  // namespace

RegisterProgress& register_progress() {
    RegisterProgress* shown = front_end().progress();
    return shown ? *shown : silent;
}

}  // namespace velkor
