// A CSV rules file made of any bytes: reading it never fails otherwise than
// with a fault that names a line, and the rules read pick a rule only for a
// payee that holds its pattern.
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "statements/csv_rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velkor;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CsvRules rules;
    std::string fault;
    if (!read_csv_rules(text, rules, fault)) {
        if (fault.empty()) fuzz::fault("rules refused without a fault");
        return 0;
    }
    for (const CsvRule& rule : rules.rules) {
        if (rule.category.empty() == rule.transfer.empty())
            fuzz::fault("a rule with neither or both of a category and a transfer");
        const CsvRule* picked = rules.rule_for(rule.pattern);
        if (picked == nullptr) fuzz::fault("a rule's own pattern picks no rule");
    }
    if (rules.rule_for("") != nullptr) fuzz::fault("an empty payee picked a rule");
    return 0;
}
