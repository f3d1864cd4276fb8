#pragma once

#include <string_view>

namespace velkor {

// The calculator works on the bottom screen row.
constexpr int kCalcRow = 25;
constexpr std::string_view kExpressionLabel = "EXPRSN:";
constexpr int kExpressionColumn = 9;
constexpr int kExpressionWidth = 46;
constexpr std::string_view kResultLabel = "RSLT:";
constexpr int kResultLabelColumn = 56;
constexpr int kResultColumn = 61;

}  // namespace velkor
