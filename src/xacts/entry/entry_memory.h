#pragma once

#include "values/types.h"

namespace velkor {

// Remembered across batches for the run, with the screens' session: the last date typed
// in the Date step and the last answer to the already-confirmed question.
struct EntryMemory {
    DayDate last_date = 0;
    bool confirmed_answer = false;
};
EntryMemory& entry_memory();

}  // namespace velkor
