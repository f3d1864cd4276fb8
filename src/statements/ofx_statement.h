#pragma once

#include <string>
#include <vector>

#include "statements/statement.h"

namespace velkor {

// Whether a file's text is an OFX (or QFX) statement: SGML with its
// "OFXHEADER:" lines, or XML with an OFX processing instruction.
bool looks_like_ofx(const std::string& text);

// Reads the bank and card statements of an OFX 1.x or 2.x file (QFX too),
// one per account, through libofx. Each line's identity is its transaction
// id (FITID); its date is the day DTPOSTED writes, in the bank's own time.
// False with `fault` ("LINE: what is wrong", or what is wrong with the file)
// when the file is no OFX or a transaction has no date, amount or id that
// reads; nothing is kept then.
bool read_ofx_statements(const std::string& path, const std::string& text,
                         std::vector<Statement>& statements, std::string& fault);

}  // namespace velkor
