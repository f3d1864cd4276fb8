/*
 * Saves the old length and old bytes of a file's changed regions in a checksummed journal, and
 * later puts them back into the file or into a copy in memory. The encoder and decoder share one
 * layout and must change together. Reading answers Complete only after the checksum, the bounds of
 * each region and the length have been checked, and playing back relies on those checks. Writing
 * answers true only once the journal and its directory entry have been flushed.
 */
#include "platform/rollback_journal.h"

#include <algorithm>
#include <array>
#include <cerrno>

namespace velkor {

namespace {

// Layout, little-endian: the magic, the file's old length (8 bytes), the
// number of regions (4), each region as its offset (8), its size (4) and its
// bytes, then the CRC-32 of everything before it (4).
constexpr std::array<std::uint8_t, 8> kMagic = {'V', 'K', 'U', 'N', 'D', 'O', '0', '1'};
constexpr std::size_t kHeadSize = kMagic.size() + 8 + 4;
constexpr std::size_t kRegionHeadSize = 8 + 4;
constexpr std::size_t kChecksumSize = 4;

// CRC-32 (the reflected 0xEDB88320 polynomial), eight bytes a step: a
// journal can hold a good part of the register.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    using Tables = std::array<std::array<std::uint32_t, 256>, 8>;
    static const Tables tables = [] {
        Tables t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][n] = c;
        }
        // Table k holds the effect of a byte that is followed by k zero bytes, which lets eight
        // lookups be combined in one step.
        for (std::uint32_t n = 0; n < 256; ++n)
            for (std::size_t k = 1; k < t.size(); ++k)
                t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        const std::uint8_t* b = data + i;
        // The running value is mixed into the first four bytes only. The first byte has seven more
        // after it in the step, so it uses table 7, and the last uses table 0. The cast keeps the
        // top byte from being shifted into the sign of an int.
        const std::uint32_t low = c ^ (b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24);
        c = tables[7][low & 0xFF] ^ tables[6][(low >> 8) & 0xFF] ^ tables[5][(low >> 16) & 0xFF] ^
            tables[4][low >> 24] ^ tables[3][b[4]] ^ tables[2][b[5]] ^ tables[1][b[6]] ^
            tables[0][b[7]];
    }
    // Takes the up to seven bytes left over: of 20 bytes, two steps cover 16 and this loop the
    // last 4.
    for (; i < size; ++i)
        c = tables[0][(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Appends the low `size` bytes of the value, lowest first: 258 in 4 bytes becomes 2, 1, 0, 0.
void put(std::vector<std::uint8_t>& out, std::uint64_t value, int size) {
    for (int k = 0; k < size; ++k)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

std::uint64_t get(const std::uint8_t* at, int size) {
    std::uint64_t value = 0;
    for (int k = 0; k < size; ++k)
        value |= static_cast<std::uint64_t>(at[k]) << (8 * k);
    return value;
}

// The largest journal of a change of a file of `file_length` bytes: each of
// its regions holds at least one of the file's old bytes.
std::int64_t largest_journal(std::int64_t file_length) {
    // A one-byte region costs 13 bytes, the dearest case for each old byte, so a file of 100 bytes
    // allows 24 + 1300 = 1324.
    const std::int64_t per_byte = static_cast<std::int64_t>(kRegionHeadSize) + 1;
    return static_cast<std::int64_t>(kHeadSize + kChecksumSize) +
           per_byte * std::max<std::int64_t>(file_length, 0);
}

std::vector<std::uint8_t> encode(const RollbackJournal& journal) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    put(out, static_cast<std::uint64_t>(journal.length), 8);
    put(out, journal.regions.size(), 4);
    for (const JournalRegion& region : journal.regions) {
        put(out, static_cast<std::uint64_t>(region.offset), 8);
        put(out, region.bytes.size(), 4);
        out.insert(out.end(), region.bytes.begin(), region.bytes.end());
    }
    put(out, crc32(out.data(), out.size()), 4);
    return out;
}

// False when the bytes are not one whole journal.
bool decode(const std::vector<std::uint8_t>& in, RollbackJournal& journal) {
    if (in.size() < kHeadSize + kChecksumSize) return false;
    const std::size_t body = in.size() - kChecksumSize;
    if (!std::equal(kMagic.begin(), kMagic.end(), in.begin())) return false;
    // Checked before the length, count and sizes are used, so a journal cut short by a crash is
    // refused here.
    if (get(in.data() + body, 4) != crc32(in.data(), body)) return false;
    journal.length = static_cast<std::int64_t>(get(in.data() + kMagic.size(), 8));
    const std::uint64_t count = get(in.data() + kMagic.size() + 8, 4);
    if (journal.length < 0) return false;
    journal.regions.clear();
    std::size_t at = kHeadSize;
    for (std::uint64_t n = 0; n < count; ++n) {
        // The subtraction cannot wrap: at starts no greater than body, and moves on only by
        // amounts already checked to fit.
        if (body - at < kRegionHeadSize) return false;
        JournalRegion region;
        region.offset = static_cast<std::int64_t>(get(in.data() + at, 8));
        const std::uint64_t size = get(in.data() + at + 8, 4);
        at += kRegionHeadSize;
        // A region must lie within both the journal and the old length: with length 100, offset 96
        // and size 4 pass, while size 5 is refused. The sum cannot wrap, as the offset is below
        // 2^63 and the size below 2^32.
        if (size > body - at || region.offset < 0 ||
            static_cast<std::uint64_t>(region.offset) + size >
                static_cast<std::uint64_t>(journal.length))
            return false;
        region.bytes.assign(in.begin() + static_cast<std::ptrdiff_t>(at),
                            in.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
        journal.regions.push_back(std::move(region));
    }
    return at == body;
}

}  // namespace

bool write_journal(const std::string& path, const RollbackJournal& journal,
                   const FileIdentity& like) {
    const std::vector<std::uint8_t> bytes = encode(journal);
    File file;
    bool ok = file.create(path);
    // Given while the journal is still empty, so the old data is written under the file's own
    // permissions as far as they can be given. The answer is not looked at: an owner that could
    // not be given does not fail the journal.
    if (ok) give_identity(file.descriptor(), like);
    ok = ok && file.write_at(0, bytes) == bytes.size();
    ok = ok && file.sync();
    // close stands first so that it runs even after an earlier step failed.
    ok = file.close() && ok;
    ok = ok && sync_directory_of(path);
    if (!ok) remove_file(path);
    return ok;
}

JournalFound read_journal(const std::string& path, std::int64_t file_length,
                          RollbackJournal& journal) {
    File file;
    if (!file.open_no_follow(path))
        return errno == ENOENT ? JournalFound::None : JournalFound::Unreadable;
    const std::int64_t length = file.length();
    // Bounds the size before memory is taken for it.
    if (length < 0 || length > largest_journal(file_length)) return JournalFound::Incomplete;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    if (file.read_at(0, bytes) != bytes.size()) return JournalFound::Incomplete;
    // A journal whose old length exceeds file_length counts as Incomplete even when its checksum
    // matches.
    return decode(bytes, journal) && journal.length <= file_length ? JournalFound::Complete
                                                                   : JournalFound::Incomplete;
}

bool play_back(const RollbackJournal& journal, const File& file) {
    bool ok = true;
    // A failed region does not stop the others, since write_at comes before ok in the test. Each
    // run writes the same bytes at the same offsets, so an interrupted one can be repeated from
    // the start.
    for (const JournalRegion& region : journal.regions)
        ok = file.write_at(region.offset, region.bytes) == region.bytes.size() && ok;
    if (file.length() != journal.length) ok = file.set_length(journal.length) && ok;
    return file.sync() && ok;
}

bool play_back(const RollbackJournal& journal, MemoryFile& copy) {
    // Setting the length first makes room for each region of a decoded journal, so the writes need
    // no more memory. The restart at the end makes the restored bytes the copy's starting
    // contents.
    if (!copy.set_length(journal.length)) return false;
    for (const JournalRegion& region : journal.regions)
        copy.write_at(region.offset, region.bytes);
    copy.restart();
    return true;
}

}  // namespace velkor
