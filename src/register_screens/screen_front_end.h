#pragma once

#include "register_screens/progress_screens.h"
#include "ui/box_front_end.h"

namespace velkor {

// The front end of the screens: the toolkit's boxes and busy window, and the
// stages of the register's long operations drawn as they happen.
class ScreenFrontEnd : public BoxFrontEnd {
  public:
    RegisterProgress* progress() override { return &progress_screens(); }
};

}  // namespace velkor
