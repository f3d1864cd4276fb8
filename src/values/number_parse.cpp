#include "values/number_parse.h"

#include <cstdlib>
#include <string>

#include "setup/number_text.h"
#include "values/text.h"

namespace velkor {

bool is_numeric_text(std::string_view text) {
    std::string trimmed = trim(text);
    return !trimmed.empty() && trimmed.find_first_not_of("-$.1234567890") == std::string::npos;
}

long whole_number_parse(std::string_view text) { return leading_integer(trim(text)); }

double real_parse(std::string_view text) {
    return std::strtod(remove_chars(text, " $,").c_str(), nullptr);
}

}  // namespace velkor
