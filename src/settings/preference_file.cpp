/*
 * Stores the preferences as "label=value" lines and reads them back, leaving the meaning of each
 * value to shown_text and set_item_from_text. Loading puts in the defaults, lets the file's lines
 * override them in file order and then applies the result once, file or no file. Saving builds the
 * full text in memory, writes it to a temporary file and renames that over the old one.
 */
#include "settings/preference_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "context/messages.h"
#include "context/preferences.h"
#include "settings/preference_items.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr size_t kMaxLineLength = 79;

// Load defaults: the items that a file need not mention.
void apply_load_defaults() {
    Preferences& p = preferences();
    p.automatic_occasions = false;
    p.indent_columns = 0;
    p.lines_per_page = 60;
    p.printout_destination = OutputDest::Printer;
    p.register_location.clear();
    p.tax_location.clear();
    p.list_location.clear();
    // Codes 33 to 125 are shown as the character itself. Others become a group that
    // decode_printer_string can turn back: 219 gives "<219>".
    if (p.plotting_char >= 33 && p.plotting_char <= 125) {
        p.plotting_symbol = std::string(1, static_cast<char>(p.plotting_char));
    } else {
        p.plotting_symbol = "<" + std::to_string(p.plotting_char) + ">";
    }
}

bool line_matches(int item, std::string_view line) {
    return agree_ignoring_case(pref_label(item), line);
}

// The item a line names: the one after the item matched last, else the first
// that agrees; -1 for none.
int item_of_line(std::string_view line, int next_item) {
    // Trying the expected item first settles a line that agrees with several labels: it goes to
    // the successor of the last match, not to the lowest number.
    if (next_item < kPrefItemCount && line_matches(next_item, line)) return next_item;
    for (int item = 0; item < kPrefItemCount; ++item) {
        if (line_matches(item, line)) return item;
    }
    return -1;
}

void read_line(std::string_view line, int& next_item) {
    // The limit covers label and value together: "Register file location=" takes 23 characters and
    // leaves 56 for the path.
    line = line.substr(0, kMaxLineLength);
    int item = item_of_line(line, next_item);
    if (item < 0) return;
    next_item = item + 1;
    size_t equals = line.find('=');
    if (equals != std::string_view::npos) line.remove_prefix(equals + 1);
    set_item_from_text(item, trim(line));
}

// Lines end at CR, LF or CR LF; empty lines are skipped.
void read_contents(std::string_view contents) {
    int next_item = 0;
    size_t start = 0;
    while (start < contents.size()) {
        size_t end = contents.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = contents.size();
        // Between the CR and LF of one line end the range is empty, so the pair does not count as
        // a further line.
        if (end > start) read_line(contents.substr(start, end - start), next_item);
        start = end + 1;
    }
}

std::string file_contents() {
    std::string text;
    // Items past the count are not written, so unless the printer is Custom the options after the
    // printer type are left out.
    for (int item = 0; item < pref_items_in_use(); ++item) {
        text += pref_label(item);
        text += '=';
        text += shown_text(item);
        text += "\r\n";
    }
    return text;
}

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        // A write may take only part of the text, so the rest is offered again. Zero counts as
        // failure, as it would otherwise repeat forever.
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n <= 0) return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// An existing file without write permission is kept, as the user made it so.
bool existing_file_is_read_only() {
    struct stat info;
    if (::stat(kPreferencesFileName, &info) != 0) return false;
    // The mode bits are tested as well because access grants root writing even where no write bit
    // is set. Renaming needs no write permission on the old file, so this check alone protects it.
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::access(kPreferencesFileName, W_OK) != 0;
}

bool write_file(std::string_view text) {
    if (existing_file_is_read_only()) return false;
    std::string temp_name = std::string(kPreferencesFileName) + ".XXXXXX";
    int fd = ::mkstemp(temp_name.data());  // created with mode 0600
    if (fd < 0) return false;
    // The data is forced to disk before the rename, so that a crash cannot leave the final name on
    // a file whose contents never arrived.
    bool ok = write_all(fd, text) && ::fsync(fd) == 0;
    // The close stands before the && so that the descriptor is released even after a failed write.
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp_name.c_str(), kPreferencesFileName) == 0;
    if (!ok) std::remove(temp_name.c_str());
    return ok;
}

}  // namespace

void load_preferences() {
    apply_load_defaults();
    std::ifstream file(kPreferencesFileName, std::ios::binary);
    if (file) {
        std::string contents((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
        read_contents(contents);
    }
    apply_preferences();
    preferences_unsaved() = false;
}

bool save_preferences() {
    if (write_file(file_contents())) {
        preferences_unsaved() = false;
        return true;
    }
    // The unsaved mark stays as it was, so the changes still count as not saved.
    report_error("Unable to open VELKOR.CFG file for updating.");
    return false;
}

}  // namespace velkor
