#include "register/frequent_payees.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "register/ledger.h"
#include "register/open_register.h"
#include "values/number_parse.h"

namespace velkor {

namespace {

constexpr int kPayeeWidth = 20;
constexpr int kCheckWidth = 6;

bool counts_as_income(int kind) { return kind == Deposit || kind == IncomeSplitPart; }

bool counts_as_expense(int kind) {
    return kind == Payment || kind == ExpenseSplitHeader || kind == ExpenseSplitPart;
}

// The payee an entry is known by, in a buffer of the field's width: the
// transaction's payee cut or padded to the width, or for income "Deposit <-"
// and the category's name. Lookups use it in place; text is made only for a
// new entry.
class PayeeKey {
  public:
    PayeeKey(const Xact& xact, bool expense) {
        if (expense) {
            put(0, xact.payee);
            return;
        }
        constexpr std::string_view kDeposit = "Deposit <-";
        put(0, kDeposit);
        const std::vector<Category>& incomes = ledger().incomes;
        const bool named = xact.category >= 0 && xact.category < static_cast<int>(incomes.size());
        put(kDeposit.size(), named ? std::string_view(incomes[xact.category].name) : "");
    }
    std::string_view text() const { return {chars_.data(), chars_.size()}; }

  private:
    // The text from `at` on, cut at the width and padded with spaces.
    void put(std::size_t at, std::string_view text) {
        const std::size_t taken = std::min(text.size(), chars_.size() - at);
        std::copy_n(text.begin(), taken, chars_.begin() + at);
        std::fill(chars_.begin() + at + taken, chars_.end(), ' ');
    }
    std::array<char, kPayeeWidth> chars_;
};

bool entry_is(const FrequentPayee& entry, bool expense, int category, std::string_view payee) {
    return entry.category == category && entry.payment_side == expense && entry.payee == payee;
}

int scan_for_entry(const FrequentPayeeList& list, bool expense, int category,
                   std::string_view payee) {
    for (int p = 0; p < list.count; ++p)
        if (entry_is(list.entries[p], expense, category, payee)) return p;
    return -1;
}

}  // namespace

// The positions of the list's entries in use, bucketed by a hash of what
// identifies an entry, each bucket in ascending order: a lookup answers the
// first matching position, as the scan does, even when the list holds the
// same payee twice. Each position's bucket is kept, so that an entry leaves
// its bucket without being hashed again.
class PayeeBuckets {
  public:
    explicit PayeeBuckets(const FrequentPayeeList& list) : list_(list) {
        for (int p = 0; p < list.count; ++p) {
            const FrequentPayee& entry = list.entries[p];
            add(p, bucket(entry.payment_side, entry.category, entry.payee));
        }
    }

    const FrequentPayeeList& list() const { return list_; }

    static std::size_t bucket(bool expense, int category, std::string_view payee) {
        // The payee's first 24 characters as three words, multiplied apart.
        std::array<char, 24> chars{};
        std::copy_n(payee.begin(), std::min(payee.size(), chars.size()), chars.begin());
        std::array<std::uint64_t, 3> words;
        std::memcpy(words.data(), chars.data(), chars.size());
        const std::uint64_t key = static_cast<std::uint64_t>(category) * 2 + (expense ? 1 : 0);
        std::uint64_t hash = (words[0] ^ key) * 0x9E3779B97F4A7C15u;
        hash ^= words[1] * 0xC2B2AE3D27D4EB4Fu;
        hash ^= words[2] * 0x165667B19E3779F9u;
        hash ^= hash >> 29;
        return static_cast<std::size_t>((hash * 0x94D049BB133111EBu) >> 32) % kBucketCount;
    }

    int find(std::size_t in_bucket, bool expense, int category, std::string_view payee) const {
        for (int p = first_[in_bucket]; p != kNone; p = next_[p])
            if (entry_is(list_.entries[p], expense, category, payee)) return p;
        return -1;
    }

    void add(int p, std::size_t in_bucket) {
        std::int16_t* link = &first_[in_bucket];
        while (*link != kNone && *link < p)
            link = &next_[*link];
        next_[p] = *link;
        *link = static_cast<std::int16_t>(p);
        bucket_of_[p] = static_cast<std::uint16_t>(in_bucket);
    }

    void remove(int p) {
        std::int16_t* link = &first_[bucket_of_[p]];
        while (*link != p)
            link = &next_[*link];
        *link = next_[p];
    }

  private:
    static constexpr std::size_t kBucketCount = 512;
    static constexpr std::int16_t kNone = -1;

    // Each bucket is a chain of positions in ascending order, kept in two
    // small arrays: its first position, and each position's next.
    const FrequentPayeeList& list_;
    std::array<std::int16_t, kBucketCount> first_ = filled<kBucketCount>();
    std::array<std::int16_t, kPayeeCount> next_ = filled<kPayeeCount>();
    std::array<std::uint16_t, kPayeeCount> bucket_of_{};

    template <std::size_t Size>
    static std::array<std::int16_t, Size> filled() {
        std::array<std::int16_t, Size> positions;
        positions.fill(kNone);
        return positions;
    }
};

namespace {

// The index of the list, when one is kept for it.
PayeeBuckets* index_of(const FrequentPayeeList& list) {
    const FrequentPayeeIndex* kept = open_register().payee_index;
    PayeeBuckets* index = kept ? kept->buckets() : nullptr;
    return index && &index->list() == &list ? index : nullptr;
}

// The place a new entry takes: the next free one, or, in a full list, the next
// entry used at most once; the busier ones passed over count one less.
int place_for_new_entry(FrequentPayeeList& list) {
    if (list.count < kPayeeCount) {
        list.replace_position = list.count++;
        return list.replace_position;
    }
    // Ends because each full round lowers the counts: with counts 3 and 1 ahead, the 3 becomes 2
    // and is passed over, and the entry with 1 is taken. Just after the list fills up,
    // replace_position is the last place, so the search starts at entry 0.
    for (;;) {
        const int p = (list.replace_position + 1) % kPayeeCount;
        list.replace_position = static_cast<std::int16_t>(p);
        FrequentPayee& entry = list.entries[p];
        if (entry.use_count <= 1) return p;
        --entry.use_count;
        list.changed[p] = true;
    }
}

}  // namespace

void keep_frequent_payee(const Xact& xact) {
    FrequentPayeeList* list = ledger().payees.get();
    if (!list) return;
    const bool expense = counts_as_expense(xact.kind);
    if (!expense && !counts_as_income(xact.kind)) return;
    const PayeeKey key(xact, expense);
    const std::string_view payee = key.text();

    PayeeBuckets* index = index_of(*list);
    const std::size_t in_bucket = index ? PayeeBuckets::bucket(expense, xact.category, payee) : 0;
    const int known = index ? index->find(in_bucket, expense, xact.category, payee)
                            : scan_for_entry(*list, expense, xact.category, payee);
    if (known >= 0) {
        ++list->entries[known].use_count;
        list->changed[known] = true;  // the count is kept in the file
        return;
    }
    const int count_before = list->count;
    const int p = place_for_new_entry(*list);
    if (index && p < count_before) index->remove(p);
    FrequentPayee& entry = list->entries[p];
    entry.payee = payee;
    // A check number is not remembered; other text is, padded to its width.
    entry.check_text =
        is_numeric_text(xact.check_number) ? FixedText<kCheckWidth>() : xact.check_number;
    entry.check_text.pad();
    entry.category = xact.category;
    entry.account = xact.account;
    entry.payment_side = expense;
    entry.use_count = 1;
    entry.amount = xact.amount;
    list->changed[p] = true;
    if (index) index->add(p, in_bucket);
}

FrequentPayeeIndex::FrequentPayeeIndex() : kept_in_(open_register()) {
    if (const FrequentPayeeList* list = ledger().payees.get())
        buckets_ = std::make_unique<PayeeBuckets>(*list);
    kept_in_.payee_index = this;
}

FrequentPayeeIndex::~FrequentPayeeIndex() { kept_in_.payee_index = nullptr; }

}  // namespace velkor
