#pragma once

#include <cstddef>
#include <cstdint>

namespace velkor::fuzz {

// What every fuzz target shares, set up once: a private scratch directory
// as the current directory (no user file is ever touched), a headless screen
// whose every wait for input is answered with Esc, reports counted instead of
// shown, a fixed today, no pauses and printing into /dev/null.
void set_up();

// Writes `size` bytes as the file `name` in the scratch directory, replacing
// what an earlier input left there.
void write_file(const char* name, const std::uint8_t* data, std::size_t size);

// Reports (errors, warnings, messages) made since the count was last reset.
int reports_made();
void reset_reports();

// Stops the run as a found fault: `what` held for an input where it must not.
[[noreturn]] void fault(const char* what);

}  // namespace velkor::fuzz
