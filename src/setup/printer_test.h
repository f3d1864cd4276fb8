#pragma once

namespace velkor {

// "Printer Test": after a caution to set the paper, prints a page that shows
// whether indent, 132-column mode, line width and line ends work as set.
void print_test_page();

}  // namespace velkor
