#pragma once

namespace velkor {

// Permission bits that a caller gives the field editor, option windows and
// scroll boxes, and the request codes they return: each request has the
// value of the bit that permits it.
constexpr int kRequestNone = 0;              // Enter: accepted
constexpr int kRequestBackup = 1;            // Tab
constexpr int kRequestDelete = 2;            // Del
constexpr int kRequestEscape = 4;            // Esc
constexpr int kRequestHelp = 8;              // F1
constexpr int kRequestInsert = 16;           // Ins
constexpr int kRequestPreviousScreen = 32;   // PgUp
constexpr int kRequestNextScreen = 64;       // PgDn
constexpr int kRequestFirstScreen = 128;     // Home
constexpr int kRequestLastScreen = 256;      // End
constexpr int kRequestCalculator = 512;      // F2
constexpr int kRequestList = 1024;           // Ctrl-L
constexpr int kRequestQueued = 2048;         // the request key queued by another screen
constexpr int kRequestKeyHandedOn = 4096;    // the key is queued again for the caller
constexpr int kRequestCancelRestore = 8192;  // the edit was cancelled, the text restored
constexpr int kRequestUpDown = 16384;        // Up or Down, queued again for the caller

}  // namespace velkor
