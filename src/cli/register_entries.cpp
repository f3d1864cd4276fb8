#include "cli/register_entries.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/cp437.h"
#include "register/line_validation.h"
#include "register/month_index_io.h"
#include "register/record_io.h"
#include "register/register_io.h"
#include "values/calendar.h"
#include "values/month_slots.h"
#include "values/text.h"

namespace velkor {

namespace {

bool is_part_kind(int kind) {
    return kind == IncomeSplitPart || kind == ExpenseSplitPart || kind == SplitTransferOut ||
           kind == SplitTransferIn;
}

// The lines of a month slot in index order; void and deleted lines left out.
std::vector<XactLine> month_lines(int slot) {
    std::vector<XactLine> lines;
    MonthIndex index;
    // A month whose index cannot be read gives no lines, and a line that cannot be read is
    // skipped; neither stops the export.
    if (read_month_index(slot, index) < 0) return lines;
    for (int i = 0; i < index.count; ++i) {
        XactLine line;
        if (!read_line(index.records[i], line, i + 1)) continue;
        if (line.kind < 1 || line.kind == VoidXact || line.kind == EmptyXact) continue;
        lines.push_back(line);
    }
    return lines;
}

// Adds to both vectors together, so that comments[i] belongs to lines[i] even when the line has no
// comment.
void add_line(RegisterEntry& entry, const XactLine& line) {
    entry.lines.push_back(line);
    std::string comment;
    if (line.comment != 0 && read_comment(line.comment, comment)) comment = trim(comment);
    entry.comments.push_back(utf8_text(comment));
}

// The transfers in of one month by day and amount, each group in index
// order, for finding the other end of a transfer out.
class TransfersIn {
  public:
    explicit TransfersIn(const std::vector<XactLine>& lines) {
        for (std::size_t j = 0; j < lines.size(); ++j)
            if (lines[j].kind == TransferIn) groups_[key(lines[j])].positions.push_back(j);
    }

    // The first transfer in of the day and amount of `out` not yet taken, or -1.
    int first_untaken(const XactLine& out, const std::vector<bool>& taken) {
        const auto found = groups_.find(key(out));
        if (found == groups_.end()) return -1;
        Group& group = found->second;
        // Taken ones stay taken: the group's start moves past them for good.
        while (group.first < group.positions.size() && taken[group.positions[group.first]])
            ++group.first;
        return group.first < group.positions.size() ? static_cast<int>(group.positions[group.first])
                                                    : -1;
    }

  private:
    struct Group {
        std::vector<std::size_t> positions;
        std::size_t first = 0;
    };
    static std::uint64_t key(const XactLine& line) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(line.date)) << 32 |
               static_cast<std::uint32_t>(line.amount);
    }
    std::unordered_map<std::uint64_t, Group> groups_;
};

// The transfer in that is the other end of the transfer out at `out`: the
// one right after it, else another of the same day and amount not yet taken.
int transfer_partner(const std::vector<XactLine>& lines, std::size_t out,
                     const std::vector<bool>& taken, TransfersIn& transfers_in) {
    const std::size_t next = out + 1;
    if (next < lines.size() && lines[next].kind == TransferIn && !taken[next] &&
        lines[next].date == lines[out].date && lines[next].amount == lines[out].amount)
        return static_cast<int>(next);
    return transfers_in.first_untaken(lines[out], taken);
}

// Groups the lines of one month: a split header takes the parts that follow
// it, a transfer out the transfer in at its other end.
void group_month(const std::vector<XactLine>& lines, std::vector<RegisterEntry>& entries) {
    std::vector<bool> taken(lines.size(), false);
    std::vector<int> partner(lines.size(), -1);
    TransfersIn transfers_in(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != TransferOut) continue;
        partner[i] = transfer_partner(lines, i, taken, transfers_in);
        if (partner[i] >= 0) taken[static_cast<std::size_t>(partner[i])] = true;
    }
    for (std::size_t i = 0; i < lines.size();) {
        if (lines[i].kind == TransferIn && taken[i]) {
            ++i;  // with its transfer out
            continue;
        }
        RegisterEntry entry;
        add_line(entry, lines[i]);
        std::size_t next = i + 1;
        if (is_split_header(lines[i].kind)) {
            while (next < lines.size() && is_part_kind(lines[next].kind))
                add_line(entry, lines[next++]);
        } else if (partner[i] >= 0) {
            add_line(entry, lines[static_cast<std::size_t>(partner[i])]);
        }
        entries.push_back(std::move(entry));
        i = next;
    }
}

void append_utf8(std::string& out, char32_t c) {
    // Handles code points up to U+FFFF. U+00E9 takes two bytes, C3 A9; U+2500 takes three, E2 94
    // 80.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::vector<RegisterEntry> register_entries() {
    std::vector<RegisterEntry> entries;
    const BlockReads blocks;
    for (int position = 0; position < kSlotStandard; ++position)
        group_month(month_lines(fiscal_to_slot(position)), entries);
    const auto earlier = [](const RegisterEntry& a, const RegisterEntry& b) {
        return a.lines.front().date < b.lines.front().date;
    };
    // The months in fiscal order, each in date order, are mostly in order already.
    if (!std::is_sorted(entries.begin(), entries.end(), earlier))
        std::stable_sort(entries.begin(), entries.end(), earlier);
    return entries;
}

std::string iso_date(DayDate date) {
    // Written digit by digit, as the exports date every transaction; a
    // register's days lie in years of four digits.
    const CivilDate d = date_decode(date);
    std::string text = "0000-00-00";
    const auto put = [&text](std::size_t end, int value, int digits) {
        for (int i = 0; i < digits; ++i, value /= 10)
            text[end - i] = static_cast<char>('0' + value % 10);
    };
    put(3, d.year, 4);
    put(6, d.month, 2);
    put(9, d.day, 2);
    return text;
}

std::string utf8_text(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    // The printable ASCII characters are the same in both: runs of them are
    // taken whole.
    const auto same = [](char c) { return c >= 0x20 && c < 0x7F; };
    for (std::size_t at = 0; at < cp437.size();) {
        std::size_t end = at;
        while (end < cp437.size() && same(cp437[end]))
            ++end;
        out.append(cp437, at, end - at);
        if (end == cp437.size()) break;
        append_utf8(out, cp437_to_unicode(static_cast<std::uint8_t>(cp437[end])));
        at = end + 1;
    }
    return out;
}

}  // namespace velkor
