/*
 * Guards the way into the register: a header is decoded and tested for version, then for bounds,
 * and becomes the ledger's only when both tests pass. Each refusal reports its own message, so
 * callers need only act on the answer. From then on the ledger's copy is the working one:
 * add_record numbers new records from its count, and write_header puts it back at the start of the
 * file.
 */
#include "register/header_io.h"

#include <algorithm>
#include <array>
#include <string>

#include "context/messages.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/record_codec.h"
#include "register/register_io.h"

namespace velkor {

namespace {

// The first value outside its bounds, or nullptr when all are inside.
const char* header_fault(const RegisterHeader& h) {
    const RegisterLimits& l = h.limits;
    if (l.month_capacity < 1 || l.month_capacity > kMaxMonthCapacity)
        return "transactions per month";
    if (l.account_slots < 1 || l.account_slots > kMaxAccounts) return "number of accounts";
    // The two category tables share one maximum, so each may be within reason and their sum still
    // too large.
    if (l.income_slots < 1 || l.expense_slots < 1 ||
        l.income_slots + l.expense_slots > kMaxCategories)
        return "number of categories";
    // The limits are tested first, since the counts in use are measured against them.
    if (h.accounts_used < 1 || h.accounts_used > l.account_slots) return "accounts in use";
    if (h.income_used < 1 || h.income_used > l.income_slots) return "income categories in use";
    if (h.expense_used < 1 || h.expense_used > l.expense_slots) return "expense categories in use";
    if (h.record_count < 0) return "record count";
    if (h.fiscal_offset < 0 || h.fiscal_offset > 11) return "first month of the fiscal year";
    return nullptr;
}

}  // namespace

HeaderCheck check_header(const RegisterHeader& header) {
    int version = header.format_version;
    if (version >= 200 && version <= 399) {
        report_warning("Use VELKORC.EXE to convert VELKOR.REG to version 4 format.");
        return HeaderCheck::NeedsConversion;
    }
    // The version is settled before the bounds are looked at. What gets here below 400 is under
    // 200, because 200 to 399 was answered above.
    if (version < 400 || version > kLateDaysFormatVersion) {
        report_warning("VELKOR.REG version: " + std::to_string(version) +
                       " not compatible with this VELKOR program version.");
        return HeaderCheck::Incompatible;
    }
    if (const char* fault = header_fault(header)) {
        report_error(std::string("VELKOR.REG is damaged: its ") + fault +
                     " is out of range. Register file not opened.");
        return HeaderCheck::Damaged;
    }
    return HeaderCheck::Accepted;
}

HeaderCheck read_header() {
    std::array<std::uint8_t, kHeaderReadSize> bytes{};
    // A file too short to hold its header is damaged, whatever version its
    // zeroed buffer would show.
    if (!read_at(0, bytes)) {
        report_error("VELKOR.REG is damaged: its header cannot be read. Register file not opened.");
        return HeaderCheck::Damaged;
    }
    RegisterHeader header = decode_header(bytes);
    HeaderCheck check = check_header(header);
    if (check == HeaderCheck::Accepted) ledger().header = header;
    return check;
}

std::int64_t readable_length(const File& file) {
    const std::int64_t length = file.length();
    std::array<std::uint8_t, kHeaderReadSize> bytes{};
    file.read_at(0, bytes);
    // A length of -1 is smaller than the bound, so it passes through min unchanged.
    return std::min(length, register_length_bound(decode_header(bytes)));
}

bool write_header() {
    std::array<std::uint8_t, kHeaderSize> bytes{};
    encode_header(ledger().header, bytes);
    return write_at(0, bytes);
}

int records_left() { return kMaxRecords - ledger().header.record_count; }

void report_register_full() {
    report_error("VELKOR.REG is full: it cannot hold more than 32767 transactions and comments.");
}

int add_record() {
    RegisterHeader& header = ledger().header;
    if (header.record_count >= kMaxRecords) {
        report_register_full();
        return 0;
    }
    // The raised count is itself the new record's number: with 41 records counted, the answer is
    // 42. Only memory changes here; the file's header follows with write_header.
    ++header.record_count;
    ledger().header_changed = true;
    return header.record_count;
}

}  // namespace velkor
