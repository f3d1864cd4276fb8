#pragma once

#include <string>

namespace velkor {

// What the " Create Register File " form gathered.
struct CreationChoice {
    bool cancelled = true;
    int year = 0;         // as typed, 1941 to 2099
    int first_month = 1;  // 1 to 12
    std::string location;
};

// Clears the screen and asks for the year, the first month of the fiscal
// year and the location until the user confirms the period or quits. The
// location typed becomes the register location either way.
CreationChoice creation_form();

// Forgets the first month the form remembers from its last use in this run:
// it offers January again, as at the start of a run.
void forget_creation_month();

// The register year for a fiscal year entered as starting in `first_month`
// of `year`: the calendar year in which it ends.
int register_year_for(int year, int first_month);

}  // namespace velkor
