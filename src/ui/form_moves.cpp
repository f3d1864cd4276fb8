/*
 * Works out which field a movement key leads to, without moving there or changing the form. Links
 * and row distances give the first candidate, scans by index replace one that is not reachable,
 * and the current field is the last resort, so callers get an index even when no field is
 * reachable.
 */
#include "ui/form_moves.h"

#include <cstdlib>

namespace velkor {

namespace {

constexpr int kNoDistance = 1000;

int field_count(const Form& form) { return static_cast<int>(form.fields.size()); }

// The nearest reachable field from `from` going by `step`, or -1.
int nearest_reachable(const Form& form, int from, int step) {
    // Brings a start past the end back to the last field; a start of -1 with a negative step stays
    // outside and gives -1.
    if (step < 0 && from >= field_count(form)) from = field_count(form) - 1;
    if (step > 0 && from < 0) from = 0;
    for (int i = from; i >= 0 && i < field_count(form); i += step)
        if (field_reachable(form, i)) return i;
    return -1;
}

// The field on the nearest row in direction `step` (-1 up, 1 down), nearest
// by value column on that row; -1 when there is none.
int nearest_by_row(const Form& form, int step) {
    const FormField& here = form.fields[static_cast<size_t>(form.current)];
    int best = -1;
    int best_rows = kNoDistance;
    int best_columns = kNoDistance;
    for (int i = 0; i < field_count(form); ++i) {
        if (!field_reachable(form, i)) continue;
        const FormField& f = form.fields[static_cast<size_t>(i)];
        const int rows = (f.row - here.row) * step;
        if (rows <= 0) continue;
        const int columns = std::abs(f.value_column - here.value_column);
        // From column 12, two fields on the same row at columns 20 and 10 differ by 8 and 2, so
        // the second wins. On a full tie the lower index stays.
        if (rows < best_rows || (rows == best_rows && columns < best_columns)) {
            best = i;
            best_rows = rows;
            best_columns = columns;
        }
    }
    return best;
}

}  // namespace

bool field_reachable(const Form& form, int field) {
    return field >= 0 && field < form.active_count && field < field_count(form) &&
           (form.fields[static_cast<size_t>(field)].flags & kFieldActive);
}

int first_form_field(const Form& form) {
    const int first = nearest_reachable(form, 0, 1);
    return first < 0 ? form.current : first;
}

int last_form_field(const Form& form) {
    const int last = nearest_reachable(form, form.active_count - 1, -1);
    return last < 0 ? form.current : last;
}

int previous_form_field(const Form& form) {
    const int link = form.fields[static_cast<size_t>(form.current)].previous;
    if (field_reachable(form, link)) return link;
    // In a ring of 5 with 3 active, field 0 links back to 4; the scan tries 3, then finds 2.
    int found = nearest_reachable(form, link - 1, -1);
    if (found < 0) found = nearest_reachable(form, link + 1, 1);
    return found < 0 ? form.current : found;
}

int next_form_field(const Form& form) {
    const int link = form.fields[static_cast<size_t>(form.current)].next;
    if (field_reachable(form, link)) return link;
    // Field 2 of such a ring links to 3; 3 and 4 are out of reach, so the result wraps to field 0.
    const int found = nearest_reachable(form, link + 1, 1);
    return found < 0 ? first_form_field(form) : found;
}

int form_field_above(const Form& form) {
    const int above = nearest_by_row(form, -1);
    return above < 0 ? last_form_field(form) : above;
}

int form_field_below(const Form& form) {
    const int below = nearest_by_row(form, 1);
    return below < 0 ? first_form_field(form) : below;
}

}  // namespace velkor
