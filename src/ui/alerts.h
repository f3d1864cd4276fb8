#pragma once

#include <string_view>

namespace velkor {

// The fixed kinds of message box. Each discards keys typed ahead, so that a
// key struck before the box appeared cannot answer it.

void show_error(std::string_view message);               // beeps; " Error " with " Ok "
void show_warning(std::string_view message);             // beeps; " Warning " with " Ok "
void show_message(int flags, std::string_view message);  // no title, " Ok "
// For programming errors: beeps; " Internal Error " near the top of the
// screen, the message followed by a request to report it.
void show_internal_error(std::string_view message);

// Beeps; " CAUTION " with "Proceed" (default) and "Cancel Request". True for
// Proceed.
bool confirm_caution(std::string_view message);

// Options of ask_yes_no.
constexpr int kAskYesDefault = 1;  // flags bit: Yes is the default
constexpr int kAskBackup = 1;      // options bit: add "Backup"
constexpr int kAskCancel = 4;      // options bit: add "Cancel"

// Codes of an answer: 0 Yes or No, 1 Backup, 4 Cancel.
constexpr int kAnswerYesNo = 0;
constexpr int kAnswerBackup = 1;
constexpr int kAnswerCancel = 4;

struct YesNoAnswer {
    bool yes = false;
    int code = kAnswerYesNo;
};

// A question with "Yes" and "No" and the optional Backup and Cancel buttons.
// The other flags place the box as for message_box.
YesNoAnswer ask_yes_no(int flags, std::string_view message, int options);

}  // namespace velkor
