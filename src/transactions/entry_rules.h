#pragma once

#include <span>
#include <string>
#include <string_view>

#include "register/records.h"
#include "register/xact_line.h"
#include "values/types.h"

namespace velkor {

// The rules of the entry that need no screen: what a typed text means, the
// automatic check numbers and the lines a transfer or a split is made of.

// The text the user typed is "'" alone: the value of the line above.
bool is_ditto(std::string_view text);
// The text ends in ".." (a frequent-payee search); `stem` gets it without
// its trailing dots.
bool is_search_text(std::string_view text, std::string& stem);

// What a typed payee makes of the line.
enum class PayeeMeaning {
    Blank,       // nothing typed: a payment to "Blank"
    Deposit,     // "...Deposit..." or an abbreviation of "DEPOSIT"
    Transfer,    // the name or number of another account
    OwnAccount,  // the line's own account: a payment with that name
    Search,      // text ending in "..": search the frequent payees
    Payee,       // any other text: a payment to it
};

struct PayeeReading {
    PayeeMeaning meaning = PayeeMeaning::Payee;
    int account = 0;   // the account named (Transfer, OwnAccount), internal index
    std::string text;  // the payee (20 characters) or the search stem
};

// Reads a payee typed on a line of `own_account` ("'" must be replaced by
// the line above's payee first).
PayeeReading read_payee(std::string_view typed, int own_account);

// The special words of a category field.
enum class CategoryWord { None, Split, Transfer };
CategoryWord category_word(std::string_view typed);

constexpr std::int32_t kLastCheckNumber = 999999;

// The next automatic check number of an account whose last one is `last`:
// N+1 right-aligned in 6 characters; empty when `last` is 0 (no automatic
// numbering) or the next number would not fit (see check_numbers_exhausted).
std::string next_check_number(std::int32_t last);
bool check_numbers_exhausted(std::int32_t last);

// Whether the check number text deserves "Is '...' really the check number?":
// on an automatically numbered account only a text with a '.', otherwise
// any number.
bool doubtful_check_number(std::string_view text, bool automatic_numbering);

// Lines that take an automatic check number.
bool takes_automatic_number(const XactLine& line);

// The amount a split's next part needs: the header's amount less the parts
// so far (transfer counterparts not counted).
Money split_remainder(const XactLine& header, std::span<const XactLine> parts);

// The counterpart of a finished transfer line: the other account's line.
// `in_split` tells whether the transfer is part of a split.
XactLine transfer_counterpart(const XactLine& transfer, int other_account, bool in_split);

// The part kind that follows a split line of kind `kind` (a header, a part
// or a transfer counterpart).
std::int16_t next_part_kind(int kind);

// Lines of the account are confirmed on entry (".auto."): an auto-confirm
// account, and CASH.
bool auto_confirmed(int account);

// "Payment (" + the account's name + ")", cut or padded to 20 characters.
std::string counterpart_payee(int account);

}  // namespace velkor
