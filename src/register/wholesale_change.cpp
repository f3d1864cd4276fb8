#include "register/wholesale_change.h"

#include <memory>
#include <span>
#include <utility>

#include "context/messages.h"
#include "register/atomic_change.h"
#include "register/header_io.h"
#include "register/ledger.h"
#include "register/open_register.h"
#include "register/record_io.h"
#include "register/register_io.h"

namespace velkor {

namespace {

constexpr const char* kRegisterName = "VELKOR.REG";

// Copies the register as far as its header lets it reach: bytes past that
// (a sparse giant, bytes appended) are never read and not copied. Answers
// the bytes copied, read whole once, or null when the copy failed.
std::shared_ptr<std::uint8_t[]> copy_register(const File& from, const File& to,
                                              std::int64_t& length) {
    length = readable_length(from);
    if (length < 0) return nullptr;
    const std::size_t size = static_cast<std::size_t>(length);
    std::shared_ptr<std::uint8_t[]> bytes = std::make_shared_for_overwrite<std::uint8_t[]>(size);
    const std::span<std::uint8_t> whole(bytes.get(), size);
    if (from.read_at(0, whole) != size || to.write_at(0, whole) != size || to.length() != length)
        return nullptr;
    return bytes;
}

// The ledger as the register file holds it, after a change was abandoned.
void read_ledger_back() {
    Ledger& l = ledger();
    forget_failed_reads();
    // The header comes first because its limits size the tables that read_tables fills. If either
    // step fails, no register stays open.
    if (read_header() != HeaderCheck::Accepted || !ledger_allocate(l.header.limits)) {
        l.file_open = false;
        register_file().close();
        return;
    }
    ledger_allocate_payees();
    read_tables();
    if (l.payees_available() && !read_payees()) l.payees.reset();
    reset_report_orders();
    l.header_changed = false;
}

}  // namespace

std::string register_path() { return register_file_state().previous_location + kRegisterName; }

int register_transfer_failures() {
    const RegisterFileState& state = register_file_state();
    return state.write_failures + state.read_failures;
}

bool wholesale_change_failed() {
    return open_register().failures_at_wholesale_begin >= 0 &&
           (register_transfer_failures() != open_register().failures_at_wholesale_begin ||
            ledger().read_only);
}

bool commit_register_file(FileReplacement& replacement) {
    // The handle is lent to the replacement for the commit. On failure it is not handed back, so
    // the caller must install another file, as finish does through abandon.
    replacement.file() = std::move(register_file());
    if (!replacement.commit()) {
        report_error("VELKOR.REG could not be replaced by its new version " +
                     replacement.new_version_path() + ".");
        return false;
    }
    register_file() = std::move(replacement.file());
    if (!replacement.directory_flushed())
        report_warning("The new name of VELKOR.REG may not have reached the disk.");
    return true;
}

WholesaleChange::~WholesaleChange() { abandon(); }

bool WholesaleChange::begin() {
    const FileReplacement::Start start =
        replacement_.begin(register_path(), FileReplacement::TargetLock::AlreadyHeld);
    if (start != FileReplacement::Start::Ready) {
        report_error(start == FileReplacement::Start::InUse
                         ? "VELKOR.REG is in use by another VELKOR."
                         : "Could not create file: " + replacement_.new_version_path());
        read_ledger_back();
        return false;
    }
    if (!replacement_.keeps_owner()) report_warning(replacement_.owner_change_text(kRegisterName));
    std::int64_t length = 0;
    std::shared_ptr<std::uint8_t[]> copied;
    if (!commit_register_writes() || !flush_register_file() ||
        !(copied = copy_register(register_file(), replacement_.file(), length))) {
        replacement_.abandon();
        report_error("Could not copy VELKOR.REG to " + replacement_.new_version_path() + ".");
        read_ledger_back();
        return false;
    }
    old_ = std::move(register_file());
    begin_new_file();
    new_file_ = false;
    // The change reads the copy from the bytes just copied.
    copy_reads_.emplace(std::move(copied), length);
    return true;
}

void WholesaleChange::begin_new_file() {
    // The copy is written straight: until it is complete it is not the register.
    journal_ = std::exchange(register_file_state().journal_path, "");
    register_file() = std::move(replacement_.file());
    forget_failed_reads();
    open_register().failures_at_wholesale_begin = register_transfer_failures();
    active_ = true;
    new_file_ = true;
}

bool WholesaleChange::finish(const std::string& not_done) {
    if (!active_) return false;
    if (wholesale_change_failed() || !commit_register_file(replacement_)) {
        abandon();
        report_error(not_done);
        return false;
    }
    copy_reads_.reset();
    active_ = false;
    open_register().failures_at_wholesale_begin = -1;
    old_.close();
    // A new register is journalled from now on; a replaced one as it was.
    if (new_file_ || !journal_.empty())
        register_file_state().journal_path = journal_path_for(register_path());
    hold_.reset();
    return true;
}

void WholesaleChange::abandon() {
    hold_.reset();
    copy_reads_.reset();
    if (!active_) return;
    replacement_.file() = std::move(register_file());
    replacement_.abandon();
    register_file() = std::move(old_);
    register_file_state().journal_path = journal_;
    active_ = false;
    open_register().failures_at_wholesale_begin = -1;
    Ledger& l = ledger();
    if (new_file_) {
        l.file_open = false;
        l.register_read = false;
        return;
    }
    // The copy's failures are not the old file's: it may be written again.
    l.read_only = register_file_state().write_failures >= 2;
    read_ledger_back();
}

}  // namespace velkor
