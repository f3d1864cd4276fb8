/*
 * Files register lines in one batch: the range form gathers pointers to its lines and hands them
 * to the list form, which files them all and saves once behind a single busy notice.
 */
#include "register/record_lines.h"

#include <algorithm>
#include <vector>

#include "context/messages.h"
#include "register/filing.h"
#include "register/register_save.h"

namespace velkor {

int record_lines(std::span<XactLine> lines, int first, int last) {
    if (last < first || last < 0) return 0;
    first = std::max(first, 0);
    // With five lines, a range of 3 to 9 becomes 3 to 4; one wholly past the end leaves the run
    // empty.
    last = std::min(last, static_cast<int>(lines.size()) - 1);
    std::vector<XactLine*> run;
    for (int i = first; i <= last; ++i)
        run.push_back(&lines[i]);

    const std::vector<bool> refused = record_each(run);
    return static_cast<int>(std::count(refused.begin(), refused.end(), true));
}

std::vector<bool> record_each(std::span<XactLine* const> lines, PayeeCounting payees) {
    if (lines.empty()) return {};
    busy_start("Please wait while the disk is updated.");
    const std::vector<bool> refused = file_lines(lines, payees);
    save_changes();
    busy_done();
    return refused;
}

}  // namespace velkor
