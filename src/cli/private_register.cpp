#include "cli/private_register.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/register_entries.h"
#include "context/messages.h"
#include "platform/file_lock.h"
#include "platform/rollback_journal.h"
#include "register/atomic_change.h"
#include "register/header_io.h"
#include "register/ledger.h"
#include "register/register_adoption.h"
#include "register/register_io.h"

namespace velkor {

namespace {

constexpr const char* kRegisterName = "VELKOR.REG";

// An empty directory stays empty: adding "/" would turn the current directory into the root.
// "data" becomes "data/".
std::string with_separator(const std::string& directory) {
    if (directory.empty() || directory.back() == '/') return directory;
    return directory + "/";
}

// The reports so far as one reason, for a register that could not be loaded.
std::string reported_reason(const std::vector<std::string>& reports, const std::string& fallback) {
    std::string reason;
    for (const std::string& text : reports)
        reason += (reason.empty() ? "" : " ") + text;
    return reason.empty() ? fallback : reason;
}

}  // namespace

// A report's names are the register's (code page 437): they are shown as
// the screens show them.
void PrivateRegister::Collecting::report(ReportKind, std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\n') c = ' ';
    owner_.reports().push_back(utf8_text(line));
}

// Questions take their default answers and are noted like reports.
Answer PrivateRegister::Collecting::ask(const Question& question) {
    report(ReportKind::Message, question.text);
    return question.yes_default ? Answer::Yes : Answer::No;
}

PrivateRegister::PrivateRegister() = default;

PrivateRegister::~PrivateRegister() {
    if (ledger().file_open) close_register_file();
    ledger().file_open = false;
    ledger().register_read = false;
    ledger_free();
}

// The file's bytes, as far as a register with its header can reach (a
// sparse giant or bytes appended are not read), read into `copy` in memory,
// with a change that did not end undone, as the program's next opening will
// undo it; the journal itself stays for that opening.
bool PrivateRegister::read_copy(File& copy, std::string& reason) {
    const std::int64_t length = readable_length(source_);
    if (length < 0) {
        reason = "cannot read " + path_;
        return false;
    }
    if (!copy.read_into_memory(source_, length)) {
        reason = "cannot read " + path_ + ": " + std::strerror(errno);
        return false;
    }
    RollbackJournal journal;
    const std::string journal_path = journal_path_for(path_);
    switch (read_journal(journal_path, length, journal)) {
        case JournalFound::Complete:
            if (play_back(journal, *copy.memory())) break;
            reason = "cannot read " + path_ + ": " + std::strerror(ENOMEM);
            return false;
        case JournalFound::Unreadable:
            reason = "cannot read " + journal_path + ": " + std::strerror(errno);
            return false;
        case JournalFound::None:
        case JournalFound::Incomplete:
            break;
    }
    return true;
}

// Where the register of `place` is: its directory (with a separator at the
// end) and the path of the file.
void PrivateRegister::find_path(const std::string& place, std::string& location) {
    std::error_code no_entry;
    const bool names_file = !place.empty() && std::filesystem::exists(place, no_entry) &&
                            !std::filesystem::is_directory(place, no_entry);
    location =
        with_separator(names_file ? std::filesystem::path(place).parent_path().string() : place);
    path_ = names_file ? place : location + kRegisterName;
}

bool PrivateRegister::open_source(File::Mode mode, std::string& reason) {
    if (!source_.open(path_, mode)) {
        reason = "cannot open " + path_ + ": " + std::strerror(errno);
        return false;
    }
    if (!source_.is_regular()) {
        reason = path_ + " is not a regular file.";
        return false;
    }
    const bool writing = mode != File::Mode::ReadOnly;
    if ((writing ? lock_for_writing(source_.descriptor())
                 : lock_for_reading(source_.descriptor())) == LockResult::InUse) {
        reason = path_ + " is in use by another VELKOR.";
        return false;
    }
    return true;
}

bool PrivateRegister::adopt(File& file, const std::string& location, JournalUse journal,
                            std::string& reason) {
    if (adopt_register(file, false, location, journal) != AdoptResult::Adopted) {
        reason = reported_reason(reports_, path_ + " is not a register file.");
        return false;
    }
    read_register_contents();
    return true;
}

bool PrivateRegister::open(const std::string& place, std::string& reason) {
    std::string location;
    find_path(place, location);
    File copy;
    if (!open_source(File::Mode::ReadOnly, reason) || !read_copy(copy, reason)) return false;
    // The copy stands where the register does: nothing is written by name.
    return adopt(copy, location, JournalUse::Ignored, reason);
}

bool PrivateRegister::open_in_place(const std::string& place, std::string& reason) {
    std::string location;
    find_path(place, location);
    if (!open_source(File::Mode::ReadWrite, reason)) return false;
    return adopt(source_, location, JournalUse::Kept, reason);
}

}  // namespace velkor
