#include "ui/field_help.h"

#include "ui/alerts.h"

namespace velkor {

// Until option windows are available the help shows the caller's help line.
void show_field_help(const std::string& help, int, bool) { show_message(0, help); }

}  // namespace velkor
