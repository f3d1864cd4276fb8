#pragma once

namespace velkor {

// "print cash-Flow summary": asks for actual, budgeted, comparison or
// difference amounts and prints, through the print job, either the grid of
// months or quarters with a year-to-date column or, for a comparison, the
// list of actual against budget for one period.
void print_cash_flow_summary();

}  // namespace velkor
