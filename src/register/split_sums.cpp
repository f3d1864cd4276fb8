/*
 * Checks one split at a time, comparing the sum only when the split ends. validate_month feeds add
 * in index order and must call close after the last line, or a split ending the month goes
 * unchecked.
 */
#include "register/split_sums.h"

#include <cstdio>

#include "context/messages.h"
#include "values/date_text.h"
#include "values/text.h"

namespace velkor {

namespace {

bool is_deposit_part(int kind) { return kind == IncomeSplitPart || kind == SplitTransferIn; }
bool is_payment_part(int kind) { return kind == ExpenseSplitPart || kind == SplitTransferOut; }

}  // namespace

void SplitSums::add(const Xact& xact) {
    const int kind = xact.kind;
    if (is_split_header(kind)) {
        close();
        open_ = true;
        deposit_ = kind == IncomeSplitHeader;
        total_ = xact.amount;
        parts_ = 0;
        date_ = xact.date;
        payee_ = xact.payee;
        return;
    }
    if (is_deposit_part(kind) || is_payment_part(kind)) {
        // Parts with no open split are ignored. A header of 100 with parts 60 and 30 leaves 90,
        // which close reports.
        if (open_ && deposit_ == is_deposit_part(kind)) parts_ += xact.amount;
        return;
    }
    close();
}

void SplitSums::close() {
    if (!open_) return;
    // Cleared before the comparison, so a second close reports nothing twice.
    open_ = false;
    if (parts_ == total_) return;
    const std::string payee = deposit_ ? "Deposit" : trim(payee_);
    const std::string date = trim(date_text(date_, kDateStyleLong));
    char text[200];
    std::snprintf(text, sizeof text,
                  "Sum of parts does not equal total amount for split %stransaction. Payee: "
                  "\"%s\". Date: %s.",
                  deposit_ ? "" : "expense ", payee.c_str(), date.c_str());
    report_warning(text);
}

}  // namespace velkor
