#pragma once

namespace velkor {

// The check-printing format set-up: asks the account, the format to start
// from, and edits each item's line and column in a form with a test check
// and an alignment pattern.
void check_printing_format();

}  // namespace velkor
