#include "register/register_adoption.h"

#include <string_view>
#include <utility>

#include "context/messages.h"
#include "platform/file_lock.h"
#include "platform/file_probe.h"
#include "register/atomic_change.h"
#include "register/header_io.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "register/register_io.h"
#include "register/short_file_recovery.h"

namespace velkor {

namespace {

constexpr const char* kRegisterName = "VELKOR.REG";
constexpr std::int64_t kLowSpaceBytes = 2800;

void warn_when_space_is_low(const std::string& location) {
    const std::int64_t free = free_space(location);
    if (free > 0 && free < kLowSpaceBytes) {
        report_warning("Room for only " + std::to_string(free / kRecordSize) +
                       " transactions remains.");
    }
}

}  // namespace

bool take_write_lock(File& file, bool& read_only, std::string_view name,
                     const std::string& location) {
    if (read_only || lock_for_writing(file.descriptor()) == LockResult::Held) return true;
    const std::string file_name(name);
    report_warning(file_name + " is in use by another VELKOR.");
    const std::string text = "Do you want " + file_name + " opened in read-only mode? ";
    Question question{text};
    question.yes_default = true;
    question.offers_cancel = true;
    if (!ask_yes(question)) return false;
    read_only = true;
    return file.open(location + file_name, File::Mode::ReadOnly);
}

AdoptResult adopt_register(File& file, bool read_only, const std::string& location,
                           JournalUse journal) {
    Ledger& l = ledger();
    // A FIFO, a device or a directory in the register's place holds no
    // register, and reading one could wait for ever.
    if (!file.is_regular()) {
        report_error("VELKOR.REG is not a regular file. Register file not opened.");
        file.close();
        return AdoptResult::Unusable;
    }
    const bool write_enabled = !read_only;
    if (!take_write_lock(file, read_only, kRegisterName, location)) return AdoptResult::Unusable;
    register_file_state().journal_path.clear();
    if (!read_only && journal == JournalUse::Kept &&
        !recover_and_start_journal(file, location + kRegisterName))
        read_only = true;
    RegisterFileState& state = register_file_state();
    // A re-open that had to look elsewhere has found another register: the
    // ledger in memory is not its own, so it is built afresh.
    if (location != state.previous_location) state.reopening = false;
    register_file() = std::move(file);
    state.previous_location = location;
    l.file_open = true;
    // Repeated write failures keep every register read-only for the rest of the run.
    l.read_only = read_only || state.write_failures >= 2;
    if (!write_enabled) {
        report_warning("VELKOR.REG data file is NOT write enabled.");
        if (journal == JournalUse::Kept &&
            change_left_unfinished(location + kRegisterName, register_file().length()))
            report_warning(
                "VELKOR.REG was left part-way through a change. It is shown as it stands; opened "
                "write-enabled, it is put back as it was before that change.");
    } else if (!read_only) {
        warn_when_space_is_low(location);
    }
    if (!state.reopening) forget_failed_reads();
    const HeaderCheck check = read_header();
    if (check == HeaderCheck::NeedsConversion || check == HeaderCheck::Incompatible) {
        register_file().close();
        l.file_open = false;
        return AdoptResult::Incompatible;
    }
    bool usable = check == HeaderCheck::Accepted && record_area_present();
    if (usable && !state.reopening) {
        usable = ledger_allocate(l.header.limits);
        if (usable) ledger_allocate_payees();
    }
    if (!usable) {
        register_file().close();
        l.file_open = false;
    }
    return usable ? AdoptResult::Adopted : AdoptResult::Unusable;
}

void read_register_contents() {
    Ledger& l = ledger();
    read_tables();
    // A list that could not be read whole is not used, so it is never written back.
    if (l.payees_available() && !read_payees()) l.payees.reset();
    // Payees loaded and the register counted as read before a recovery: the
    // validation that ends it counts the payees' uses again and files
    // transactions by the register's calendar, which only a read register has.
    l.register_read = true;
    recover_short_file();
}

}  // namespace velkor
