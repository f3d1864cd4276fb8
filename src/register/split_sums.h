#pragma once

#include <string>

#include "register/records.h"

namespace velkor {

// Follows the transactions of one month in index order and warns about each
// split whose parts do not add up to its header's amount. A split header
// opens a split; the parts on its side add to it; a part on the other side
// (the counterpart of a transfer part, which belongs to another account's
// entry) is passed over; any other transaction closes it.
class SplitSums {
  public:
    void add(const Xact& xact);
    // Closes the open split, warning when its parts did not add up.
    void close();

  private:
    bool open_ = false;
    bool deposit_ = false;
    MoneySum total_ = 0;
    MoneySum parts_ = 0;
    DayDate date_ = 0;
    std::string payee_;
};

}  // namespace velkor
