/*
 * Wraps message_box into the program's standard notices and questions. The one-button kinds go
 * through ok_box; the questions build their own buttons and turn the index of the chosen one into
 * an answer. Typed-ahead keys are flushed immediately before each box opens.
 */
#include "ui/alerts.h"

#include <string>
#include <vector>

#include "ui/keys.h"
#include "ui/message_box.h"
#include "ui/screen.h"

namespace velkor {

namespace {

constexpr std::string_view kOkButton = "%D Ok ";
constexpr std::string_view kSupportSentence =
    "\nPlease write this message down and report it to VELKOR support.";

// A box with one " Ok " button, after discarding typed-ahead keys and, for
// the alarming kinds, a beep.
void ok_box(bool alarm, int flags, std::string_view title, std::string_view message) {
    if (alarm) beep();
    flush_keys();
    message_box(flags, title, message, {kOkButton});
}

}  // namespace

void show_error(std::string_view message) { ok_box(true, 0, " Error ", message); }

void show_warning(std::string_view message) { ok_box(true, 0, " Warning ", message); }

void show_message(int flags, std::string_view message) { ok_box(false, flags, "", message); }

void show_internal_error(std::string_view message) {
    ok_box(true, kBoxAtRow2, " Internal Error ",
           std::string(message) + std::string(kSupportSentence));
}

bool confirm_caution(std::string_view message) {
    beep();
    flush_keys();
    // Proceed is button 0, so any other result declines.
    return message_box(0, " CAUTION ", message, {"%DProceed", "%ECancel Request"}) == 0;
}

YesNoAnswer ask_yes_no(int flags, std::string_view message, int options) {
    std::vector<std::string_view> buttons;
    // Yes is button 0 in both lists; the flag moves just the %D mark of the default, so the test
    // for Yes below holds either way.
    if (flags & kAskYesDefault)
        buttons = {"%DYes", "No"};
    else
        buttons = {"Yes", "%DNo"};
    // The index a button will get is the list's size before it is added, or -1 if it is not
    // offered. With both options Backup is 2 and Cancel 3; with Cancel alone, Cancel is 2.
    const int backup = (options & kAskBackup) ? static_cast<int>(buttons.size()) : -1;
    if (backup >= 0) buttons.push_back("%BBackup");
    const int cancel = (options & kAskCancel) ? static_cast<int>(buttons.size()) : -1;
    if (cancel >= 0) buttons.push_back("%ECancel");

    flush_keys();
    // The default flag belongs to this function, so it is removed before the rest goes on as box
    // flags.
    const int chosen = message_box(flags & ~kAskYesDefault, "", message, buttons);
    YesNoAnswer answer;
    answer.yes = chosen == 0;
    // The test for chosen >= 0 keeps a negative result from matching the -1 of a Backup that was
    // not offered.
    if (chosen >= 0 && chosen == backup) answer.code = kAnswerBackup;
    // A box that could not be shown counts as No, or as Cancel when offered.
    if (cancel >= 0 && (chosen == cancel || chosen == kBoxNotShown)) answer.code = kAnswerCancel;
    return answer;
}

}  // namespace velkor
