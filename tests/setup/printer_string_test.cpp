/*
 * Checks how decode_printer_string turns typed printer codes such as '<27>' into single bytes.
 */
#include <gtest/gtest.h>

#include "settings/printer_strings.h"

namespace velkor {
namespace {

TEST(DecodePrinterString, CodesBecomeBytesAndOtherTextStays) {
    struct Case {
        const char* typed;
        std::string bytes;
    };
    // The split literal ends the hex escape before 'E', which would otherwise count as another hex
    // digit; the zero byte needs an explicit length, because a C string would stop there.
    const Case cases[] = {
        {"<27>E",
         "\x1b"
         "E"},
        {"<15>", "\x0f"},
        {"<0>", std::string(1, '\0')},
        {"<ESC>", "<ESC>"},
        {"<1000>", "<1000>"},
        {"<256>", "<256>"},
        {"<-1>", "<-1>"},
        {"<x>", "<x>"},
        {"<>", "<>"},
        {"<<15>", "<\x0f"},
        {"a<1", "a<1"},
        {"<1<2>>", "<\x02>"},
        {"  <27>&l0O  ", "\x1b&l0O"},
        {"Reset String=<18>", "\x12"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode_printer_string(c.typed), c.bytes) << c.typed;
    }
}

}  // namespace
}  // namespace velkor
