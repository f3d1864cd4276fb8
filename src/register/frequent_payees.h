#pragma once

#include <memory>

#include "register/records.h"

namespace velkor {

// Counts a transaction in the frequent-payee list of the ledger, when the list
// is available. Only deposits, payments and the parts of splits (and the
// headers of split payments) count; a deposit is remembered under
// "Deposit <-" and its category's name. A known payee has its use count raised;
// a new one is appended, or, when the list is full, takes the place of the next
// entry used only once, the entries passed over on the way counting one less.
void keep_frequent_payee(const Xact& xact);

// While one lives, keep_frequent_payee finds the known payees of the ledger's
// list through an index built at its start instead of scanning the list, and
// keeps the index up to date as it changes the list. Nothing else may change
// the list's payees, categories or sides meanwhile (validation counting every
// transaction of the register).
class PayeeBuckets;
class OpenRegister;
class FrequentPayeeIndex {
  public:
    FrequentPayeeIndex();
    ~FrequentPayeeIndex();
    FrequentPayeeIndex(const FrequentPayeeIndex&) = delete;
    FrequentPayeeIndex& operator=(const FrequentPayeeIndex&) = delete;

    // The index; nullptr when the ledger had no list when it began.
    PayeeBuckets* buckets() const { return buckets_.get(); }

  private:
    OpenRegister& kept_in_;
    std::unique_ptr<PayeeBuckets> buckets_;
};

}  // namespace velkor
