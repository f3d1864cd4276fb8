// A CSV statement made of any bytes, read by the rules of a semicolon
// layout with debit and credit columns: it reads whole or is refused with a
// fault naming a line, and every line read has a date, an amount within the
// register's limits and an identity of its own.
#include <set>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "statements/csv_statement.h"
#include "values/calendar.h"
#include "values/money.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velkor;
    static const CsvRules rules = [] {
        CsvRules read;
        std::string fault;
        if (!read_csv_rules("separator ;\nskip 1\ndate 1 %d.%m.%Y\ncheck 2\npayee 3\ndebit 4\n"
                            "credit 5\ndecimal-mark ,\nif market\n  category Groceries\n",
                            read, fault))
            fuzz::fault("the target's own rules do not read");
        return read;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Statement statement;
    std::string fault;
    if (!read_csv_statement(text, rules, statement, fault)) {
        if (fault.empty() || fault.find(": ") == std::string::npos)
            fuzz::fault("a statement refused without a line");
        if (!statement.lines.empty()) fuzz::fault("a refused statement kept lines");
        return 0;
    }
    std::set<std::string> identities;
    for (const StatementLine& line : statement.lines) {
        if (line.date <= 0 || line.date > kLastStorableDay) fuzz::fault("a line without a date");
        if (line.amount >= kMoneyLimit || line.amount <= -kMoneyLimit)
            fuzz::fault("an amount beyond the limits");
        if (!identities.insert(line.identity).second) fuzz::fault("two lines of one identity");
    }
    return 0;
}
