// Number text: patterns with their halves, plain text of computed numbers, strict parsing.
#include "forms/numtext.h"

#include "forms/errors.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace forms;

// Checks number text in both directions: doubles written by pattern or as plain text, and strings
// read back strictly. Fixed tables pin the chosen cases, while printf and from_chars serve as the
// measure for plain text and for whole numbers read. Two rounding rules live side by side:
// patterns round halves away from zero, roundHalfEven rounds them to the even neighbour. Bad text
// gives an empty optional from parseNumber but a FieldError from toNumber.
struct PatternCase {
    double value;
    const char* pattern;
    const char* text;
};

class NumTextPatterns : public testing::TestWithParam<PatternCase> {};

TEST_P(NumTextPatterns, FormatAsTheGameWritesThem) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

// A "0" forces a digit and a "#" does not, so 0.25 is "0.3" in "0.0" style but ".3" in "###.0".
// Digits beyond the pattern's width are kept, as 1234.5 shows, and a negative value rounded to
// zero keeps its minus.
INSTANTIATE_TEST_SUITE_P(
    AllPatterns, NumTextPatterns,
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
                    PatternCase{1.005, "##0.0#", "1.01"}, PatternCase{0.1 + 0.2, "0.0", "0.3"}),
    // "Minus2Point5_In_Hash0_Is_Minus3": the value, the pattern and the text, in a test name's letters.
    [](const testing::TestParamInfo<PatternCase>& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so the other signs
        // are spelled out. Names must also differ, so a new case needs its own mix of value,
        // pattern and text.
        const auto words = [](std::string_view text) {
            std::string name;
            for (const char c : text) {
                name += c == '-' ? "Minus" : c == '.' ? "Point" : c == '#' ? "Hash" : std::string(1, c);
            }
            return name;
        };
        return words(plainText(info.param.value)) + "_In_" + words(info.param.pattern) + "_Is_" + words(info.param.text);
    });

TEST(NumText, RoundsToWholeNumbersHalvesToEven) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    // The pattern "#0" turns the same -2.5 into "-3", so the two roundings cannot stand in for
    // each other.
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(2.6), 3);
    EXPECT_EQ(roundHalfEven(0.5), 0);
}

TEST(NumText, PlainTextHasFifteenDigitsAndNoTrailingZeros) {
    EXPECT_EQ(plainText(7.3 + 8.4), "15.7");
    EXPECT_EQ(plainText(1250.1 - 500), "750.1");
    EXPECT_EQ(plainText(-0.5), "-0.5");
    EXPECT_EQ(plainText(1000000000), "1000000000");
    EXPECT_EQ(plainText(15000), "15000");
    EXPECT_EQ(plainText(0), "0");
    // The sign of a negative zero is dropped, unlike in a pattern, where -0.04 gives "-0.0".
    EXPECT_EQ(plainText(-0.0), "0");
    EXPECT_EQ(plainText(1.0 / 3), "0.333333333333333");
}

// Plain text takes a shortcut for whole numbers; its text must be printf's "%.15g" (exponent in capitals)
// for every value, whole or not, on both sides of the fifteen digits where the shortcut stops.
TEST(NumText, PlainTextIsPrintfsFifteenDigitsForEveryValue) {
    const auto printfText = [](double value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
        std::string text(buffer);
        for (char& c : text) {
            c = c == 'e' ? 'E' : c;
        }
        return text;
    };
    // 999999999999999 has fifteen digits and is written out; 1e15 has sixteen and becomes "1E+15".
    std::vector<double> values = {1, -1, 9, 10, 99, 100, 123456789, 999999999999999, -999999999999999, 1e15,
                                  -1e15, 1e15 + 2, 9007199254740992.0, 1e20, 1e-5, 0.1, 2.5, -7.25, 1e300};
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 source(20261213);
    for (int i = 0; i < 20000; ++i) {
        // Exponents run from -10 to 25. The cast comes before the subtraction, which would wrap
        // round in unsigned arithmetic.
        const double magnitude = std::pow(10.0, static_cast<int>(source() % 36) - 10);
        const double value = (static_cast<double>(source() % 2000001) - 1000000) / 1000000 * magnitude;
        values.push_back(value);
        // The rounded twin sends whole numbers of all these sizes through the shortcut.
        values.push_back(std::round(value));
    }
    for (double value : values) {
        // Rounding a small negative value gives -0.0, which printf writes as "-0" and plainText as
        // "0", so zeros are left out.
        if (value != 0) {
            EXPECT_EQ(plainText(value), printfText(value)) << value;
        }
    }
}

// Whole numbers in a pattern: padded, with the pattern's decimals, up to the fifteen-digit edge.
TEST(NumText, WholeNumbersInPatternsUpToFifteenDigits) {
    EXPECT_EQ(formatNumber(7, "##0"), "7");
    EXPECT_EQ(formatNumber(-12, "0.0"), "-12.0");
    EXPECT_EQ(formatNumber(40, "###.0"), "40.0");
    EXPECT_EQ(formatNumber(999999999999999, "#0"), "999999999999999");
    // A pattern writes all sixteen digits, where plain text would turn to an exponent.
    EXPECT_EQ(formatNumber(1e15, "#0"), "1000000000000000");
    EXPECT_EQ(formatNumber(-999999999999999, "##0.0#"), "-999999999999999.0");
}

TEST(NumText, ParsesOnlyWholeDecimalStrings) {
    EXPECT_EQ(parseNumber("15000"), 15000);
    EXPECT_EQ(parseNumber("-0.5"), -0.5);
    EXPECT_EQ(parseNumber(".5"), 0.5);
    EXPECT_EQ(parseNumber("+3"), 3);
    EXPECT_EQ(parseNumber("1E+15"), 1e15);
    // Whole numbers to the last exact digit and past it, and a negative zero, as from_chars reads them.
    for (const char* whole : {"0", "-0", "007", "-42", "+15", "999999999999999", "-123456789012345",
                              "1234567890123456", "98765432109876543210"}) {
        // from_chars does not accept a leading plus, so only the expected value is read without
        // it; parseNumber gets the whole string.
        const std::string_view text = whole[0] == '+' ? whole + 1 : whole;
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const std::optional<double> read = parseNumber(whole);
        // Stops the test here, as the next lines read the optional's value.
        ASSERT_TRUE(read.has_value()) << whole;
        EXPECT_EQ(*read, expected) << whole;
        // -0.0 == 0.0 is true, so the comparison above cannot see a lost minus sign.
        EXPECT_EQ(std::signbit(*read), std::signbit(expected)) << whole;
    }
    // from_chars alone would read "inf" and "nan", and would stop early in "1 " or "1,000" and
    // still give 1. "+-1" guards against dropping the plus and then reading -1.
    for (const char* bad : {"", " 1", "1 ", "1,000", "abc", "inf", "nan", "0x10", "-", "+", "1.2.3", "++1", "+-1"}) {
        EXPECT_FALSE(parseNumber(bad).has_value()) << bad;
    }
}

TEST(NumText, AFieldThatIsNotANumberNamesItself) {
    try {
        toNumber("Rover", "frmMain.lblKicking");
        FAIL() << "no error";
    } catch (const FieldError& error) {
        // Only the field's name is looked for, so the rest of the message may change.
        EXPECT_NE(std::string(error.what()).find("frmMain.lblKicking"), std::string::npos);
    }
}
