// Number text: patterns with their halves, plain text of computed numbers, strict parsing.
#include "forms/errors.h"
#include "forms/numtext.h"

#include <gtest/gtest.h>

using namespace forms;

struct PatternCase {
    double value;
    const char* pattern;
    const char* text;
};

class Patterns : public testing::TestWithParam<PatternCase> {};

TEST_P(Patterns, FormatAsTheGameWritesThem) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    AllPatterns, Patterns,
    testing::Values(PatternCase{28.5, "#0", "29"}, PatternCase{27.5, "#0", "28"}, PatternCase{-2.5, "#0", "-3"},
                    PatternCase{0, "#0", "0"}, PatternCase{0.4, "#0", "0"}, PatternCase{31.5, "0", "32"},
                    PatternCase{2.0999999999999996, "0", "2"}, PatternCase{199.5, "##0", "200"},
                    PatternCase{3.45, "0.0", "3.5"}, PatternCase{2.5, "0.0", "2.5"}, PatternCase{10, "0.0", "10.0"},
                    PatternCase{0.05, "0.0", "0.1"}, PatternCase{-0.04, "0.0", "-0.0"},
                    PatternCase{0.25, "###.0", ".3"}, PatternCase{0, "###.0", ".0"},
                    PatternCase{123.45, "###.0", "123.5"}, PatternCase{1234.5, "###.0", "1234.5"},
                    PatternCase{5.25, "##0.0", "5.3"}, PatternCase{5.5, "##0.0#", "5.5"},
                    PatternCase{5.125, "##0.0#", "5.13"}, PatternCase{5, "##0.0#", "5.0"},
                    PatternCase{99.95, "##0.0", "100.0"},
                    // 1.005 is 1.00499999999999989... in binary; at 15 digits it is 1.005, so it rounds up.
                    PatternCase{1.005, "##0.0#", "1.01"}, PatternCase{0.1 + 0.2, "0.0", "0.3"}));

TEST(NumberText, RoundsToWholeNumbersHalvesToEven) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(2.6), 3);
    EXPECT_EQ(roundHalfEven(0.5), 0);
}

TEST(NumberText, PlainTextHasFifteenDigitsAndNoTrailingZeros) {
    EXPECT_EQ(plainText(7.3 + 8.4), "15.7");
    EXPECT_EQ(plainText(1250.1 - 500), "750.1");
    EXPECT_EQ(plainText(-0.5), "-0.5");
    EXPECT_EQ(plainText(1000000000), "1000000000");
    EXPECT_EQ(plainText(15000), "15000");
    EXPECT_EQ(plainText(0), "0");
    EXPECT_EQ(plainText(-0.0), "0");
    EXPECT_EQ(plainText(1.0 / 3), "0.333333333333333");
}

TEST(NumberText, ParsesOnlyWholeDecimalStrings) {
    EXPECT_EQ(parseNumber("15000"), 15000);
    EXPECT_EQ(parseNumber("-0.5"), -0.5);
    EXPECT_EQ(parseNumber(".5"), 0.5);
    EXPECT_EQ(parseNumber("+3"), 3);
    EXPECT_EQ(parseNumber("1E+15"), 1e15);
    for (const char* bad : {"", " 1", "1 ", "1,000", "abc", "inf", "nan", "0x10", "-", "+", "1.2.3", "++1", "+-1"}) {
        EXPECT_FALSE(parseNumber(bad).has_value()) << bad;
    }
}

TEST(NumberText, AFieldThatIsNotANumberNamesItself) {
    try {
        toNumber("Rover", "frmMain.lblKicking");
        FAIL() << "no error";
    } catch (const FieldError& error) {
        EXPECT_NE(std::string(error.what()).find("frmMain.lblKicking"), std::string::npos);
    }
}
