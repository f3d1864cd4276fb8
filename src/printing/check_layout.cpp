#include "printing/check_layout.h"

#include <cstdio>

#include "printing/amount_words.h"
#include "register/record_io.h"
#include "values/calendar.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/month_names.h"
#include "values/report_line.h"
#include "values/text.h"

namespace velkor {
namespace {

constexpr int kCheckWidth = 80;
constexpr int kAddressLineCount = 4;

// An item at its column; column 0 is taken as the first column, so that no
// character of the item is lost.
int print_column(int column) { return column == 0 ? 1 : column; }

void place(std::string& line, int column, std::string_view text) {
    overlay(line, print_column(column), text);
}

std::string two_digit_year(int year) {
    char digits[16];
    // Gives two digits for 1900 to 2099: 1987 becomes "87" and 2005 becomes "05".
    std::snprintf(digits, sizeof digits, "%02d", year >= 2000 ? year - 2000 : year - 1900);
    return digits;
}

void place_date(std::string& line, const CheckFormat& format, DayDate date) {
    const int date_column = format.bytes[kCheckDateColumn];
    const int year_column = format.bytes[kCheckYearColumn];
    // Without a year column the whole date goes in one piece at the date column; otherwise month
    // and day go there and the year is placed apart.
    if (year_column == 0) {
        place(line, date_column, date_text(date, kDateStyleLong));
        return;
    }
    const CivilDate civil = date_decode(date);
    char month_day[16];
    std::snprintf(month_day, sizeof month_day, "%s %d",
                  std::string(kMonthShortNames[civil.month]).c_str(), civil.day);
    place(line, date_column, month_day);
    place(line, year_column, two_digit_year(civil.year));
}

std::string comment_text(const CheckToPrint& check, bool test_mode) {
    if (test_mode) return "This is where the comment will go.";
    std::string text;
    if (check.comment_record == 0 || !read_comment(check.comment_record, text)) return {};
    text = trim_right(text);
    // A comment that starts with a semicolon is kept off the check; address_line treats its lines
    // the same way.
    return (!text.empty() && text[0] == ';') ? std::string() : text;
}

std::string address_line(const NameEntry* address, int k, bool test_mode) {
    if (test_mode) return "Address line number " + std::to_string(k);
    // k counts from 1, the stored lines from 0. The entry is read only outside test mode, where it
    // may be null.
    std::string text = trim(address->address[static_cast<std::size_t>(k - 1)]);
    return (!text.empty() && text[0] == ';') ? std::string() : text;
}

}  // namespace

bool check_words_fit(const CheckFormat& format, Money amount) {
    if (format.bytes[kCheckWordsLine] == 0) return true;
    // Counts the starting column itself: from column 10 there is room for 80 - 10 + 1 = 71
    // characters.
    const int room = kCheckWidth - print_column(format.bytes[kCheckWordsColumn]) + 1;
    return static_cast<int>(amount_in_words(amount).size()) <= room;
}

bool check_prints_address(const CheckFormat& format) {
    // Column 0 means no address here, although print_column would take it as column 1 for other
    // items.
    return format.bytes[kCheckAddressLine] != 0 && format.bytes[kCheckAddressColumn] != 0;
}

std::string name_as_payee(std::string_view filed_name) {
    std::string name = trim(filed_name);
    const std::size_t blank = name.find(' ');
    const std::string first = name.substr(0, blank);
    // Only a comma ending the first word marks a filed surname: "Doe, Jane" becomes "Jane Doe",
    // while "Van Doe, Jane" stays as it is. A lone "Doe," loses its comma.
    if (first.empty() || first.back() != ',') return name;
    const std::string rest = blank == std::string::npos ? std::string() : trim(name.substr(blank));
    const std::string surname = first.substr(0, first.size() - 1);
    return rest.empty() ? surname : rest + " " + surname;
}

std::vector<std::string> check_lines(const CheckFormat& format, const CheckToPrint& check,
                                     const NameEntry* address, bool test_mode) {
    const auto& b = format.bytes;
    // Outside test mode this is true only with an entry at hand, so the uses of address below
    // never meet a null pointer.
    const bool with_address = check_prints_address(format) && (test_mode || address != nullptr);
    std::string payee = check.payee;
    if (with_address)
        payee = test_mode ? "<Payee from Name-and-Address file>" : name_as_payee(address->name);
    const std::string comment = comment_text(check, test_mode);

    std::vector<std::string> lines;
    // An item whose line lies beyond the lines per check is not printed.
    for (int number = 1; number <= b[kCheckLinesPerCheck]; ++number) {
        std::string line(kCheckWidth, ' ');
        if (b[kCheckDateLine] == number) place_date(line, format, check.date);
        if (b[kCheckPayeeLine] == number) place(line, b[kCheckPayeeColumn], payee);
        if (b[kCheckAmountLine] == number)
            place(line, b[kCheckAmountColumn], money_text(check.amount, "$$######.##"));
        if (b[kCheckWordsLine] == number)
            place(line, b[kCheckWordsColumn], amount_in_words(check.amount));
        if (b[kCheckNumberLine] == number) place(line, b[kCheckNumberColumn], check.check_number);
        if (b[kCheckCommentLine] == number) place(line, b[kCheckCommentColumn], comment);
        const int k = number - b[kCheckAddressLine] + 1;
        if (with_address && k >= 1 && k <= kAddressLineCount)
            place(line, b[kCheckAddressColumn], address_line(address, k, test_mode));
        lines.push_back(line);
    }
    return lines;
}

}  // namespace velkor
