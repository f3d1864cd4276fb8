#pragma once

#include <string>
#include <string_view>

namespace velkor {

// A number picture: pairs "_c" in front (each writes c before the number), a
// core whose length is the field width, and pairs "_c" after it (each writes c
// after the number; reading stops at the first pair that does not start with
// "_"). "_(###_)" is a three-wide number in parentheses.
struct Picture {
    std::string prefix;
    std::string core;
    std::string suffix;
};

Picture split_picture(std::string_view picture);

}  // namespace velkor
