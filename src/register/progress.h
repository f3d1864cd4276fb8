#pragma once

#include "values/types.h"

namespace velkor {

// What a short register file was found to hold: the month-index references
// to records past its end, and the range of their dates.
struct ShortFileFindings {
    int bad_references = 0;
    DayDate earliest = 0;  // 0: not known
    DayDate latest = 0;
    bool removed = false;  // the references were removed (the register is writable)
};

// The stages of the register's long operations, as they happen. The screens'
// front end draws them; this base shows nothing, for callers without a
// terminal.
class RegisterProgress {
  public:
    virtual ~RegisterProgress() = default;

    // Validation: the table of months is about to be filled in, month by month
    // in fiscal order (`position` 0 to 14), then its totals; at its end the
    // user acknowledges what was shown.
    virtual void validation_started() {}
    virtual void month_counted(int /*position*/, int /*transactions*/, int /*comments*/) {}
    virtual void validation_totals(int /*transactions*/, int /*comments*/) {}
    virtual void validation_finished() {}

    // Relocation after a change of limits: records are moved one by one, then
    // the month indexes slot by slot, then the clean screen for the
    // validation that ends it.
    virtual void records_relocating() {}
    virtual void records_relocated(int /*done*/, int /*to_go*/) {}
    virtual void month_indexes_relocating() {}
    virtual void month_index_relocating(int /*slot*/) {}
    virtual void limits_validating() {}

    // Creation of a new register: the clean screen for the validation that
    // follows its layout.
    virtual void new_register_validating() {}

    // New-year carry-over: each of its three passes over the month slots,
    // then the packing of the records kept, then the clean screen for the
    // validation that ends it.
    virtual void carry_over_pass(int /*pass*/, int /*slot*/) {}
    virtual void carry_over_packing() {}
    virtual void carry_over_validating() {}

    // Recovery of a register file cut short: its start, the removal of the
    // lost references (when the register is writable), each month slot
    // checked, what was found, the validation that follows (once the user
    // has acknowledged the findings) and its end.
    virtual void recovery_started() {}
    virtual void recovery_removing() {}
    virtual void recovery_checking(int /*slot*/) {}
    virtual void recovery_findings(const ShortFileFindings& /*findings*/) {}
    virtual void recovery_validating() {}
    virtual void recovery_finished() {}
};

// The stages as the front end shows them (FrontEnd::progress), or the silent
// base.
RegisterProgress& register_progress();

}  // namespace velkor
