#pragma once

namespace velkor {

// True when the open register file reaches at least to the start of its
// record area; otherwise it is damaged beyond recovery (reported).
bool record_area_present();

// At opening: when the file is shorter than its header claims, removes the
// month-index references to the records that were lost, lowers the record
// count to the records present and rewrites the header (when writable),
// showing what was found; then validates the register.
void recover_short_file();

}  // namespace velkor
