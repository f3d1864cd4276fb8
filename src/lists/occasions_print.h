#pragma once

#include "values/types.h"

namespace velkor {

// "print special Occasions": asks for the period and prints the list.
void print_occasions_command();

// Prints the occasions from `start` to `end` through a print job of any
// destination: under a heading for each month of each year, the day, its
// weekday and the event.
void print_occasions_list(DayDate start, DayDate end);

}  // namespace velkor
