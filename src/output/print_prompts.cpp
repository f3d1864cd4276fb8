/*
 * Answers the print jobs' questions with windows, prompts and keys on the screen, and shows the
 * output there when the screen is the destination. Most answers come back as a bool that says
 * whether to go on, so a cancelled question ends as false.
 */
#include "output/print_prompts.h"

#include <string>

#include "platform/file_probe.h"
#include "printing/out_file.h"
#include "printing/print_console.h"
#include "ui/alerts.h"
#include "ui/colours.h"
#include "ui/file_location.h"
#include "ui/keys.h"
#include "ui/message_box.h"
#include "ui/option_window.h"
#include "ui/prompts.h"
#include "ui/requests.h"
#include "ui/save_buffers.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kFreedRow = 23;  // rows 23 to 25 are cleared for the not-ready question
constexpr int kFreedRows = 3;

class ScreenPrintConsole : public PrintConsole {
  public:
    bool choose_destination(OutputDest& chosen) override {
        const OptionResult choice =
            option_window(0, kRequestEscape, "", kCentred, kCentred,
                          "'Printer' output can be directed to a printer, disk file or the screen.",
                          {"send output to the PRINTER", "send output to a DISK FILE (VELKOR.OUT)",
                           "send output to the SCREEN"},
                          "Q-Abort print request");
        if (choice.item == 0) return false;
        // In the order of the options above. Items count from 1, so item 2 gives choices[1], the
        // disk file; item 0, a cancel, has to be turned away first.
        const OutputDest choices[] = {OutputDest::Printer, OutputDest::File, OutputDest::Screen};
        chosen = choices[choice.item - 1];
        return true;
    }

    bool open_out_file(File& file, std::int64_t& end) override {
        const std::string name(kOutFileName);
        std::string location;  // the current directory
        FoundFile found = find_file(name, location, true, 0, "");
        if (found.code == kFileFound) {
            if (found.read_only) return false;  // the user knows it cannot be written
            file = std::move(found.file);
        } else if (probe_file(location, name).exists) {
            return false;  // there, but the user gave up on it
        } else if (!file.create(location + name)) {
            show_error("Could not create file: " + location + name);
            return false;
        }
        // The length is handed back as the end of the file's present contents. A negative one
        // means the file cannot be used, so it is closed before the failure is reported.
        end = file.length();
        if (end >= 0) return true;
        file.close();
        show_error("Found but cannot access file: " + name);
        return false;
    }

    bool key_struck() override {
        if (!key_available()) return false;
        // Drops the waiting keys, so that the key that interrupted is not taken as the answer to a
        // later question.
        flush_keys();
        beep();
        return true;
    }

    bool new_sheet_inserted() override {
        // Keys typed ahead must not answer the question before the user has seen it.
        flush_keys();
        return message_box(0, "", "Insert new page into printer.", {"%DOk", "%EQuit Printing"}) !=
               1;
    }

    // Asked over the bottom rows of the screen, restored afterwards.
    bool continue_when_not_ready(std::string_view problem) override {
        const int saved = scr_save(kFreedRow, kFreedRows, 1, kScreenCols);
        for (int row = kFreedRow; row < kFreedRow + kFreedRows; ++row)
            put_str(row, 1, role_attr(role::Normal), spaces(kScreenCols));
        const OptionResult choice = option_window(0, 0, "", kFreedRow, kCentred, problem,
                                                  {"Abort printing", "Continue printing"});
        if (saved != 0) restore_buffer(saved, true);
        // Only the first option stops the job; every other result, 0 included, goes on printing.
        return choice.item != 1;
    }

    void clear_page() override { clear_screen(); }

    // What passes the screen's edge is not shown.
    void show_line(int row, std::string_view text) override {
        if (text.size() > static_cast<std::size_t>(kScreenCols)) text = text.substr(0, kScreenCols);
        if (!text.empty()) put_str(row, 1, role_attr(role::Normal), text);
    }

    bool page_read() override { return press_space_to_continue().code != kRequestEscape; }
};

// It has no data members, so one object serves every job, and the reference given out below stays
// valid while the program runs.
ScreenPrintConsole screen_console;

}  // namespace

PrintConsole& print_prompts() { return screen_console; }

}  // namespace velkor
