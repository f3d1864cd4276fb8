#pragma once

#include <cstdint>

namespace velkor {

// The printed lists of the names file, through the open print job.
void print_full_name_list(std::int16_t& job_ok);
void print_telephone_list(std::int16_t& job_ok);

// The Lists menu commands: open the names file, choose the destination,
// print, close both. Nothing is printed from a file without entries.
void print_names_command();
void print_telephone_command();

}  // namespace velkor
