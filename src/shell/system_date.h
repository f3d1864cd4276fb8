#pragma once

namespace velkor {

// Shows the date question while the register year lies more than a year
// ahead of today's, until the user goes on or has set a fitting date. Esc
// ends the program.
void check_system_date();

// Tells the user when today lies after the last day a register can hold and
// offers to change the program's date, until the user goes on or has set a
// date a register can hold.
void check_today_storable();

// "change system Date": a new today, and the search's date range moves to
// its month.
void change_system_date();

}  // namespace velkor
