#pragma once

#include <string>
#include <vector>

namespace velkor::testing {

// Every place where a reachable field of an open form (its label, ": " and
// value) shares a cell with one of that form's push buttons, described as
// "title: label / caption".
std::vector<std::string> form_button_overlaps();

// The titles of the forms open now.
std::vector<std::string> open_form_titles();

}  // namespace velkor::testing
