#pragma once

namespace velkor {

// Shows the date question while the register year lies more than a year
// ahead of today's, until the user goes on or has set a fitting date. Esc
// ends the program.
void check_system_date();

}  // namespace velkor
