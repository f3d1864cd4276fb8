#pragma once

namespace velkor {

// "Standard Transactions": the list of the 17 standard sets with their
// titles, recurrences and due dates, and the actions on a set: use it,
// clone, delete, add to or edit it. Changed set records are written back
// when the list is left.
void standard_transactions();

}  // namespace velkor
