#include "register/register_io.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "register/ledger.h"
#include "values/report.h"

namespace velkor {

namespace {

File the_register_file;
RegisterFileState the_state;
std::set<std::int32_t> failed_reads;

std::string format_report(const char* format, long long a, long long b, long long c = 0) {
    char text[120];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

bool position_at(std::int32_t offset) {
    the_state.last_position = the_register_file.seek(offset);
    return the_state.last_position == offset;
}

// Counts one failed write; from the second on, nothing more reaches the file.
void count_write_failure() {
    ++the_state.write_failures;
    if (the_state.write_failures >= 2 && !ledger().read_only) {
        ledger().read_only = true;
        report_error(
            "Error during writing to VELKOR.REG file. Please exit, make copy of file, and retry "
            "operation.");
    }
}

}  // namespace

File& register_file() { return the_register_file; }
RegisterFileState& register_file_state() { return the_state; }

bool read_at(std::int32_t offset, std::span<std::uint8_t> buffer) {
    bool whole = false;
    if (!position_at(offset)) {
        report_internal_error(format_report("LSEEK on read failed. Sought=%lld  found=%lld", offset,
                                            the_state.last_position));
    } else {
        const std::size_t got = the_register_file.read_at(offset, buffer);
        whole = got == buffer.size();
        if (!whole) {
            report_internal_error(format_report(
                "Incomplete read: num requested=%lld num read=%lld offset=%lld",
                static_cast<long long>(buffer.size()), static_cast<long long>(got), offset));
        }
    }
    if (whole) {
        failed_reads.erase(offset);
    } else {
        std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
        failed_reads.insert(offset);
        ++the_state.read_failures;
    }
    return whole;
}

bool write_at(std::int32_t offset, std::span<const std::uint8_t> buffer) {
    if (ledger().read_only) return false;
    if (failed_reads.count(offset) != 0) {
        report_internal_error(format_report(
            "Write refused: the data at offset=%lld could not be read. num requested=%lld", offset,
            static_cast<long long>(buffer.size())));
        return false;
    }
    if (!position_at(offset)) {
        report_internal_error(format_report("LSEEK on write failed. Sought=%lld  found=%lld",
                                            offset, the_state.last_position));
        count_write_failure();
        return false;
    }
    const std::size_t put = the_register_file.write_at(offset, buffer);
    if (put != buffer.size()) {
        report_internal_error(format_report(
            "Incomplete write: num requested=%lld num written=%lld offset=%lld",
            static_cast<long long>(buffer.size()), static_cast<long long>(put), offset));
        count_write_failure();
        return false;
    }
    return true;
}

bool flush_register_file() {
    if (the_register_file.sync()) return true;
    report_internal_error("Flushing VELKOR.REG to the disk failed.");
    count_write_failure();
    return false;
}

bool close_register_file() {
    if (the_register_file.close()) return true;
    count_write_failure();
    return false;
}

bool set_register_length(std::int64_t length) {
    if (!ledger().read_only && the_register_file.set_length(length)) return true;
    report_error("Could not set the length of VELKOR.REG.");
    count_write_failure();
    return false;
}

void forget_failed_reads() { failed_reads.clear(); }

}  // namespace velkor
