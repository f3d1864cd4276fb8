// OFX and QFX statements as banks send them, read through libofx, and the
// ones that do not read.
#include "statements/ofx_statement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "values/calendar.h"

namespace velkor {

namespace {

// The empty line at the end separates the header from the body. With it the header takes ten
// lines, which the line numbers in the faults below depend on.
constexpr const char* kSgmlHeader =
    "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
    "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n";

constexpr const char* kXmlHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" "
    "NEWFILEUID=\"NONE\"?>\n";

// A bank statement's body; `close` gives the elements their closing tags,
// `extra` goes into the sign-on (a QFX's <INTU.BID>).
std::string body(bool close, const std::string& extra = "") {
    // Only elements with a value go through here; the enclosing ones are closed in either form.
    // The newline ends a value that has no closing tag and puts each such element at the end of
    // its own line.
    const auto e = [&](const std::string& tag, const std::string& value) {
        return "<" + tag + ">" + value + (close ? "</" + tag + ">" : "") + "\n";
    };
    return "<OFX>\n<SIGNONMSGSRSV1><SONRS><STATUS>" + e("CODE", "0") + e("SEVERITY", "INFO") +
           "</STATUS>\n" + e("DTSERVER", "19901101") + e("LANGUAGE", "ENG") + extra +
           "</SONRS></SIGNONMSGSRSV1>\n<BANKMSGSRSV1><STMTTRNRS>" + e("TRNUID", "1") + "<STATUS>" +
           e("CODE", "0") + e("SEVERITY", "INFO") + "</STATUS>\n<STMTRS>" + e("CURDEF", "USD") +
           "<BANKACCTFROM>" + e("BANKID", "121000") + e("ACCTID", "5550123") +
           e("ACCTTYPE", "CHECKING") + "</BANKACCTFROM>\n<BANKTRANLIST>" +
           e("DTSTART", "19900801") + e("DTEND", "19900831") + "<STMTTRN>\n" +
           e("TRNTYPE", "DEBIT") + e("DTPOSTED", "19900805") + e("TRNAMT", "-45.10") +
           e("FITID", "T-1") + e("NAME", "CORNER MARKET") + "</STMTTRN>\n<STMTTRN>\n" +
           e("TRNTYPE", "CHECK") + e("DTPOSTED", "19900803230000[-5:EST]") +
           e("TRNAMT", "-950.00") + e("FITID", "T-2") + e("CHECKNUM", "1007") +
           e("NAME", "Landlord") + "</STMTTRN>\n<STMTTRN>\n" + e("TRNTYPE", "CREDIT") +
           e("DTPOSTED", "19900831") + e("TRNAMT", "1.25") + e("FITID", "T-3") +
           e("MEMO", "INTEREST") + "</STMTTRN>\n</BANKTRANLIST>\n<LEDGERBAL>" +
           e("BALAMT", "3093.15") + e("DTASOF", "19900831") +
           "</LEDGERBAL>\n</STMTRS></STMTTRNRS></BANKMSGSRSV1>\n</OFX>\n";
}

// Gives each test a directory of its own, removed with its contents afterwards, so that tests
// running side by side do not share a file.
class OfxStatement : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "velkor-ofx-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The reader takes both the file's path and its text, so the two must agree; writing the file
    // from the same string ensures that.
    bool read(const std::string& text, std::vector<Statement>& statements, std::string& fault) {
        const std::string file = (dir_ / "statement.ofx").string();
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before it is read. Binary mode keeps the line ends as given.
        std::ofstream(file, std::ios::binary) << text;
        return read_ofx_statements(file, text, statements, fault);
    }

  private:
    std::filesystem::path dir_;
};

// The four shapes carry the same transactions and must give the same statement, so one set of
// expectations serves them all.
TEST_F(OfxStatement, SgmlWithAndWithoutClosingTagsXmlAndQfx) {
    const struct {
        const char* shape;
        std::string text;
    } shapes[] = {
        {"SGML", kSgmlHeader + body(false)},
        {"SGML closed", kSgmlHeader + body(true)},
        {"XML", kXmlHeader + body(true)},
        {"QFX", kSgmlHeader + body(false, "<INTU.BID>3000\n<INTU.USERID>someone\n")},
    };
    for (const auto& shape : shapes) {
        EXPECT_TRUE(looks_like_ofx(shape.text)) << shape.shape;
        std::vector<Statement> statements;
        std::string fault;
        ASSERT_TRUE(read(shape.text, statements, fault)) << shape.shape << ": " << fault;
        ASSERT_EQ(statements.size(), 1u) << shape.shape;
        const Statement& s = statements[0];
        // Searched for rather than compared, since the string may hold more than the account
        // number.
        EXPECT_NE(s.bank_account.find("5550123"), std::string::npos) << shape.shape;
        ASSERT_EQ(s.lines.size(), 3u) << shape.shape;
        EXPECT_EQ(s.lines[0].payee, "CORNER MARKET") << shape.shape;
        EXPECT_EQ(s.lines[0].amount, -4510) << shape.shape;
        EXPECT_EQ(s.lines[0].date, date_encode(1990, 8, 5)) << shape.shape;
        // The identity is built from the bank's own transaction id, unlike CSV rows, which have
        // none.
        EXPECT_EQ(s.lines[0].identity, "ofx T-1") << shape.shape;
        // Late in the bank's day is still that day, whatever the time zone.
        EXPECT_EQ(s.lines[1].date, date_encode(1990, 8, 3)) << shape.shape;
        EXPECT_EQ(s.lines[1].check_number, "1007") << shape.shape;
        // The third transaction has no NAME, so its MEMO serves as the payee.
        EXPECT_EQ(s.lines[2].payee, "INTEREST") << shape.shape;
        EXPECT_EQ(s.lines[2].amount, 125) << shape.shape;
        ASSERT_TRUE(s.closing_balance.has_value()) << shape.shape;
        EXPECT_EQ(*s.closing_balance, 309315) << shape.shape;
        EXPECT_EQ(s.closing_date, date_encode(1990, 8, 31)) << shape.shape;
    }
}

TEST_F(OfxStatement, WhatDoesNotReadIsNamed) {
    const std::string good = kSgmlHeader + body(false);
    // Replaces the first match only. If the searched text is missing, find gives npos and replace
    // throws, so a change to body() cannot quietly leave a case unspoilt.
    const auto spoilt = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The number is the line of the transaction's opening tag, not of the bad element. After ten
    // header lines the body starts at 11, which puts the three STMTTRN tags at 29, 36 and 44. Text
    // that is no statement at all gets a fault without a number.
    const struct {
        std::string text;
        const char* fault;
    } cases[] = {
        {spoilt("<DTPOSTED>19900805", "<DTPOSTED>19901305"),
         "29: the transaction's date does not read"},
        {spoilt("<DTPOSTED>19900805", "<DTPOSTED>soon"),
         "29: the transaction's date does not read"},
        {spoilt("<TRNAMT>-950.00", "<TRNAMT>lots"), "36: the transaction's amount does not read"},
        {spoilt("<FITID>T-3", "<FITID>"), "44: the transaction has no id (FITID)"},
        {"OFXHEADER:100\r\n\r\nnothing here\r\n", " not an OFX statement that reads"},
    };
    for (const auto& c : cases) {
        std::vector<Statement> statements;
        std::string fault;
        EXPECT_FALSE(read(c.text, statements, fault)) << c.text;
        EXPECT_EQ(fault, c.fault) << c.text;
        // A single bad transaction discards the others too, though they read well.
        EXPECT_TRUE(statements.empty());
    }
    // The word OFXHEADER inside a CSV row is not enough, and neither is an XML declaration without
    // the OFX one.
    EXPECT_FALSE(looks_like_ofx("Date,Payee,Amount\n2026-01-05,OFXHEADER,1\n"));
    EXPECT_FALSE(looks_like_ofx("<?xml version=\"1.0\"?>\n<rows/>\n"));
}

}  // namespace

}  // namespace velkor
