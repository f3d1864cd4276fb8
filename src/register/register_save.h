#pragma once

namespace velkor {

// Writes every changed category and account record and, when marked, the
// header, then flushes them to the disk. Nothing happens while the register
// is read-only. True when everything changed reached the disk.
bool save_changes();

// Saves, writes the changed frequent-payee entries, flushes and closes the
// register file. False (after the warning) when no register file is open or
// closing failed.
bool close_register();

}  // namespace velkor
