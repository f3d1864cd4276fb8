#pragma once

#include "register/xact_line.h"

namespace velkor {

// What line validation remembers while a register is open.
struct LineValidationState {
    bool validate_hint_shown = false;  // the hint to validate the register was given
};

// Tests a line and repairs what it can: undefined categories become the side's
// miscellaneous category, an undefined account becomes CASH, the confirmation
// is made six characters ("Split " for a blank split part), and an unknown
// kind makes the line a VoidXact marked "*BAD". `place` is the line's place in
// its table, named in the error. True when the line was sound.
bool validate_line(XactLine& line, int place = 0);

// Reads the transaction in record `record` into the line, validates it and,
// when something was repaired and the register is writable, writes the
// repaired record back. Record 0 gives an empty line. False when the record is
// outside the record area or could not be read.
bool read_line(int record, XactLine& line, int place = 0);

}  // namespace velkor
