/*
 * Holds the program's one today record, created on first use.
 */
#include "context/program_today.h"

namespace velkor {

ProgramToday& program_today() {
    static ProgramToday record;
    return record;
}

}  // namespace velkor
