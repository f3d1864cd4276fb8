#pragma once

#include "output/print_prompts.h"
#include "register_screens/progress_screens.h"
#include "ui/box_front_end.h"

namespace velkor {

// The front end of the screens: the toolkit's boxes and busy window, the
// stages of the register's long operations drawn as they happen, and the
// print jobs' console.
class ScreenFrontEnd : public BoxFrontEnd {
  public:
    RegisterProgress* progress() override { return &progress_screens(); }
    PrintConsole* print_console() override { return &print_prompts(); }
};

}  // namespace velkor
