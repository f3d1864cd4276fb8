#pragma once

namespace velkor {

// Routes report_error, report_warning, report_message and
// report_internal_error into the matching message boxes. Installed once the
// screen is up.
void install_report_boxes();

}  // namespace velkor
