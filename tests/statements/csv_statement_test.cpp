// The CSV rules and statements as banks write them, and what does not read.
#include "statements/csv_statement.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "statements/csv_rules.h"
#include "values/calendar.h"

namespace velkor {

namespace {

// A fault is recorded but does not stop the test, so the caller still gets whatever rules were
// read.
CsvRules rules_of(const std::string& text) {
    CsvRules rules;
    std::string fault;
    EXPECT_TRUE(read_csv_rules(text, rules, fault)) << fault;
    return rules;
}

// Lines count from 1 and the faulty line is quoted without its indent: "  category Food" is
// reported as "category Food", refused because no "if" precedes it. An "if" that sets nothing is
// named by its pattern instead of a line number.
TEST(CsvRules, FaultsNameTheirLine) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"date 1 %Y-%m-%d\npayee 2\namount x\n", "3: cannot read \"amount x\""},
        {"separator ;;\n", "1: cannot read \"separator ;;\""},
        {"date 1\n", "1: cannot read \"date 1\""},
        {"date 1 %d\npayee 2\n  category Food\n", "3: cannot read \"category Food\""},
        {"date 1 %d\npayee 2\namount 3\nif SHOP\n",
         "the rule \"if SHOP\" must set one category or one transfer"},
        {"date 1 %d\npayee 2\namount 3\nfrobnicate 2\n", "4: cannot read \"frobnicate 2\""},
    };
    for (const auto& c : cases) {
        CsvRules rules;
        std::string fault;
        EXPECT_FALSE(read_csv_rules(c.text, rules, fault)) << c.text;
        EXPECT_EQ(fault, c.fault) << c.text;
    }
}

// Enough means date, payee, and either an amount column or both debit and credit. A debit alone is
// too little, and an amount beside the pair is refused as well. Rules lacking columns still parse,
// which rules_of checks, so names_columns has to be asked separately.
TEST(CsvRules, ACsvStatementNeedsTheDatePayeeAndAmountColumns) {
    const struct {
        const char* text;
        bool enough;
    } cases[] = {
        {"date 1 %d\npayee 2\namount 3\n", true},
        {"date 1 %d\npayee 2\ndebit 3\ncredit 4\n", true},
        {"account Checking\nif a\n  category Food\n", false},
        {"date 1 %d\npayee 2\n", false},
        {"date 1 %d\npayee 2\ndebit 3\n", false},
        {"date 1 %d\npayee 2\namount 3\ndebit 4\ncredit 5\n", false},
        {"payee 2\namount 3\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules_of(c.text).names_columns(), c.enough) << c.text;
}

// Patterns match anywhere in the payee, whatever the case, and are tried in file order. "CORNER
// MARKET 12" holds both "market" and "mark" and gets Groceries from the earlier rule; "Bookmarks"
// holds only "mark" and gets Other. Moving a short pattern above a longer one would change the
// result. The text also mixes CRLF line ends with blank and tab indents, which must make no
// difference.
TEST(CsvRules, RulesPickTheFirstPatternThePayeeHolds) {
    const CsvRules rules = rules_of(
        "separator tab\r\nskip 2\r\ndate 1 %m/%d/%y\r\npayee 2\r\namount 3\r\ncheck 4\r\n"
        "account My Card\r\nbank-account 5550123 Savings Two\r\nif market\r\n  category "
        "Groceries\r\nif TO SAVINGS\r\n"
        "\ttransfer Savings\r\nif mark\r\n  category Other\r\n");
    EXPECT_EQ(rules.separator, '\t');
    EXPECT_EQ(rules.skip, 2);
    EXPECT_EQ(rules.date_format, "%m/%d/%y");
    EXPECT_EQ(rules.check_column, 4);
    EXPECT_EQ(rules.account, "My Card");
    // The bank's string holds more than the number in the rule, yet it is found. One digit off,
    // and the general account applies.
    EXPECT_EQ(rules.account_for("121000  5550123"), "Savings Two");
    EXPECT_EQ(rules.account_for("121000  5550124"), "My Card");
    // Stops the test on null, because the next line dereferences the result.
    ASSERT_NE(rules.rule_for("CORNER MARKET 12"), nullptr);
    EXPECT_EQ(rules.rule_for("CORNER MARKET 12")->category, "Groceries");
    EXPECT_EQ(rules.rule_for("online to savings")->transfer, "Savings");
    EXPECT_EQ(rules.rule_for("Bookmarks")->category, "Other");
    EXPECT_EQ(rules.rule_for("Rent"), nullptr);
}

// Amounts come out in cents. The mark says which character separates decimals, and the other one
// may group thousands: "1.234,56" with ',' gives 123456. A leading minus, a trailing minus or
// parentheses make the amount negative, but not two of them together, so "(-5)" is refused. A
// third decimal is accepted only if it is zero: "12.340" is 1234, while "12.345" would lose half a
// cent. 19999999.99 is the largest amount accepted here, and twenty digits are refused rather than
// overflowing.
TEST(StatementAmount, ReadsTheShapesBanksWrite) {
    const struct {
        const char* text;
        char mark;
        bool ok;
        Money cents;
    } cases[] = {
        {"12.34", '.', true, 1234},
        {"-12.34", '.', true, -1234},
        {"(12.34)", '.', true, -1234},
        {"12.34-", '.', true, -1234},
        {"+5", '.', true, 500},
        {"$1,234.5", '.', true, 123450},
        {"1.234,56", ',', true, 123456},
        {"-0,05", ',', true, -5},
        {"12.340", '.', true, 1234},
        {"19999999.99", '.', true, 1999999999},
        {"20000000.00", '.', false, 0},
        {"12.345", '.', false, 0},
        {"", '.', false, 0},
        {"-", '.', false, 0},
        {"(-5)", '.', false, 0},
        {"12a", '.', false, 0},
        {"1.2.3", '.', false, 0},
        {"99999999999999999999", '.', false, 0},
    };
    for (const auto& c : cases) {
        Money amount = 0;
        EXPECT_EQ(read_statement_amount(c.text, c.mark, amount), c.ok) << c.text;
        // On refusal only the return value counts; the amount is not looked at.
        if (c.ok) {
            EXPECT_EQ(amount, c.cents) << c.text;
        }
    }
}

// The whole text must fit the format, so a trailing "x" or a different separator is refused. Day
// and month may have one digit, but %Y does not take "26". With %y, 26 becomes 2026 and 90 becomes
// 1990. Dates that the calendar lacks, such as February 30, are refused, and so is the year 2100.
TEST(StatementDate, ReadsByItsFormat) {
    const struct {
        const char* text;
        const char* format;
        bool ok;
        int y, m, d;
    } cases[] = {
        {"2026-01-05", "%Y-%m-%d", true, 2026, 1, 5}, {"5.1.2026", "%d.%m.%Y", true, 2026, 1, 5},
        {"01/05/26", "%m/%d/%y", true, 2026, 1, 5},   {"01/05/90", "%m/%d/%y", true, 1990, 1, 5},
        {"2026-02-30", "%Y-%m-%d", false, 0, 0, 0},   {"2026-01-05x", "%Y-%m-%d", false, 0, 0, 0},
        {"26-01-05", "%Y-%m-%d", false, 0, 0, 0},     {"2026/01/05", "%Y-%m-%d", false, 0, 0, 0},
        {"2100-01-01", "%Y-%m-%d", false, 0, 0, 0},   {"", "%Y-%m-%d", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        DayDate date = 0;
        EXPECT_EQ(read_statement_date(c.text, c.format, date), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(date, date_encode(c.y, c.m, c.d)) << c.text;
        }
    }
}

// Covers what a plain split at separators would get wrong: a byte order mark before the heading, a
// separator and doubled quotes inside a quoted field, an empty row, and a line break within a
// field. That break becomes a blank in the payee.
TEST(CsvStatement, QuotedFieldsSeparatorsAndDebitCreditColumns) {
    const CsvRules rules = rules_of(
        "separator ;\nskip 1\ndate 1 %d.%m.%Y\ncheck 2\npayee 3\ndebit 4\ncredit 5\n"
        "decimal-mark ,\nif market\n  category Groceries\n");
    const std::string text =
        "\xEF\xBB\xBF"
        "Date;Check;Text;Out;In\r\n"
        "01.08.1990;;\"SALARY; \"\"ACME\"\"\";;2.500,00\r\n"
        "\r\n"
        "03.08.1990;1007;\"Landlord\nflat 2\";950,00;\r\n"
        "05.08.1990;;Corner  Market;(45,10);\r\n"
        "05.08.1990;;Corner Market;45,10;\r\n";
    Statement statement;
    std::string fault;
    ASSERT_TRUE(read_csv_statement(text, rules, statement, fault)) << fault;
    ASSERT_EQ(statement.lines.size(), 4u);
    EXPECT_EQ(statement.lines[0].payee, "SALARY; \"ACME\"");
    EXPECT_EQ(statement.lines[0].amount, 250000);
    EXPECT_EQ(statement.lines[0].date, date_encode(1990, 8, 1));
    EXPECT_EQ(statement.lines[1].payee, "Landlord flat 2");
    EXPECT_EQ(statement.lines[1].check_number, "1007");
    // A figure in the debit column is money out, so 950,00 becomes -95000 although the row has no
    // sign.
    EXPECT_EQ(statement.lines[1].amount, -95000);
    EXPECT_EQ(statement.lines[1].source_line, 4);
    // Parentheses do not turn a debit into a credit: (45,10) is still -4510.
    EXPECT_EQ(statement.lines[2].amount, -4510);
    EXPECT_EQ(statement.lines[2].category, "Groceries");
    EXPECT_EQ(statement.lines[2].source_line, 6);
    // The two shops of one day differ only in blanks and the parentheses:
    // the rows count as different, each the first of its kind.
    EXPECT_NE(statement.lines[2].identity, statement.lines[3].identity);
}

// The blanks around the second "Shop" do not make it another payee, so the rows are equal and only
// their count tells them apart. Read again from a file with just one of them, the row gets the
// identity of the first, so a repeated purchase further down does not disturb it.
TEST(CsvStatement, EqualRowsOfADayAreCountedApart) {
    const CsvRules rules = rules_of("date 1 %Y-%m-%d\npayee 2\namount 3\n");
    Statement statement;
    std::string fault;
    ASSERT_TRUE(read_csv_statement("2026-01-05,Shop,-3\n2026-01-05, Shop ,-3\n2026-01-06,Shop,-3",
                                   rules, statement, fault));
    ASSERT_EQ(statement.lines.size(), 3u);
    EXPECT_NE(statement.lines[0].identity, statement.lines[1].identity);
    Statement again;
    ASSERT_TRUE(read_csv_statement("2026-01-05,Shop,-3\n", rules, again, fault));
    EXPECT_EQ(again.lines[0].identity, statement.lines[0].identity);
}

TEST(CsvStatement, ARowThatDoesNotFitNamesItsLine) {
    const CsvRules rules = rules_of("skip 1\ndate 1 %Y-%m-%d\npayee 2\ndebit 3\ncredit 4\n");
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"head\n2026-01-05,Shop,1,\n2026-13-01,Shop,1,\n",
         "3: the date \"2026-13-01\" does not read as %Y-%m-%d"},
        {"head\n2026-01-05\n", "2: the row has 1 fields, fewer than the rules need"},
        {"head\n2026-01-05,Shop,1,2\n",
         "2: the row needs one amount, in the debit or in the credit column"},
        {"head\n2026-01-05,Shop,,\n",
         "2: the row needs one amount, in the debit or in the credit column"},
        {"head\n2026-01-05,Shop,x,\n",
         "2: the row needs one amount, in the debit or in the credit column"},
        {"head\n2026-01-05,\"Shop,1,\n", "2: a quoted field is not closed"},
    };
    for (const auto& c : cases) {
        Statement statement;
        std::string fault;
        EXPECT_FALSE(read_csv_statement(c.text, rules, statement, fault)) << c.text;
        EXPECT_EQ(fault, c.fault) << c.text;
        // The first case has a good row before the bad one, and even that is not handed over: a
        // statement is read whole or not at all.
        EXPECT_TRUE(statement.lines.empty());
    }
}

// The example shipped for a common bank layout reads that layout.
TEST(CsvStatement, TheShippedBankRulesReadTheirLayout) {
    std::ifstream in(std::string(VELKOR_SOURCE_DIR) + "/contrib/velkor-bank.csv.rules");
    // The parentheses around the first iterator keep this from being parsed as the declaration of
    // a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const CsvRules rules = rules_of(text);
    Statement statement;
    std::string fault;
    // The amount 1,200.00 is quoted because its thousands comma is also the separator of this
    // layout.
    ASSERT_TRUE(
        read_csv_statement("Date,Check Number,Description,Debit,Credit\r\n"
                           "01/05/2026,,\"GROCERY OUTLET #12\",54.20,\r\n"
                           "01/06/2026,1012,Landlord,\"1,200.00\",\r\n"
                           "01/15/2026,,ACME PAYROLL,,2500.00\r\n",
                           rules, statement, fault))
        << fault;
    // The rows name no account or category; both come from the shipped rules, so editing those can
    // break this test.
    EXPECT_EQ(statement.account, "Checking");
    ASSERT_EQ(statement.lines.size(), 3u);
    EXPECT_EQ(statement.lines[0].category, "Groceries");
    EXPECT_EQ(statement.lines[1].amount, -120000);
    EXPECT_EQ(statement.lines[1].check_number, "1012");
    EXPECT_EQ(statement.lines[2].amount, 250000);
    EXPECT_EQ(statement.lines[2].category, "Salary");
}

}  // namespace

}  // namespace velkor
