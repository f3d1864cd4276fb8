#pragma once

namespace velkor {

// After the caution to load the check forms: one sample check for the
// account (internal index) in test mode, dated today.
void print_test_check(int account);
// After the same caution: a line of dots per page line, numbered, with the
// column numbers 10, 20, ... 80 at their columns, for aligning the forms.
void print_alignment_pattern();

}  // namespace velkor
