#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "list_files/name_entry.h"
#include "register/records.h"
#include "values/types.h"

namespace velkor {

// Where each item of a CheckFormat lies among its bytes: a line and a column
// each (the year has a column only), then the lines per check.
enum CheckFormatByte : int {
    kCheckDateLine = 0,
    kCheckDateColumn,
    kCheckYearColumn,
    kCheckPayeeLine,
    kCheckPayeeColumn,
    kCheckAmountLine,
    kCheckAmountColumn,
    kCheckWordsLine,
    kCheckWordsColumn,
    kCheckNumberLine,
    kCheckNumberColumn,
    kCheckAddressLine,
    kCheckAddressColumn,
    kCheckCommentLine,
    kCheckCommentColumn,
    kCheckLinesPerCheck,
};

// One check to print, as the transaction screens prepare it.
struct CheckToPrint {
    int account = 0;  // internal index
    DayDate date = 0;
    std::string payee;         // up to 20 characters
    Money amount = 0;          // above 0
    std::string check_number;  // up to 6 characters
    int comment_record = 0;    // record of the transaction's comment, 0 for none
};

// Whether the amount in words fits its line from the format's column (the
// longest amounts take 91 characters); true when the format prints no words.
bool check_words_fit(const CheckFormat& format, Money amount);

// Whether the format places the payee's address (both its line and column set).
bool check_prints_address(const CheckFormat& format);

// The lines of one check, each 80 characters: Lines per check of them, with
// every item overlaid at its line and column. `address` is the names-file
// entry whose name and address are printed, or null for none. In test mode
// the comment, and the name and address when the format places an address,
// are sample texts.
std::vector<std::string> check_lines(const CheckFormat& format, const CheckToPrint& check,
                                     const NameEntry* address, bool test_mode);

// A names-file name filed as "Surname, First names" turned into "First names
// Surname"; other names trimmed.
std::string name_as_payee(std::string_view filed_name);

}  // namespace velkor
