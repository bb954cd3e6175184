#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "calc/failures.h"
#include "calc/number_text.h"
#include "fpu_state.h"
#include "separators.h"

namespace {

using calc::ParseNumberText;
using calc::testing::kSeparators;
using calc::testing::WithSeparator;

struct ReadCase {
    const char* text;  // with the comma as separator
    long double value;
};

// The expected values are the compiler's correctly rounded literals: every text here has at most
// 19 significant digits and a decimal exponent within 27, so it must read as the nearest value.
const ReadCase kReadCases[] = {
    {"1", 1.0L},
    {" 2,2 ", 2.2L},
    {"+5", 5.0L},
    {"-5", -5.0L},
    {",5", 0.5L},
    {"5,", 5.0L},
    {",", 0.0L},
    {"1E3", 1000.0L},
    {"1e3", 1000.0L},
    {"1E+3", 1000.0L},
    {"1E0000000003", 1000.0L},
    {"2,5E-3", 2.5e-3L},
    {"5E", 5.0L},
    {"5e-", 5.0L},
    {"00,0100", 0.01L},
    {",E5", 0.0L},
    {"4,8", 4.8L},
    {"0,25", 0.25L},
    {"1E-3", 1e-3L},
    {"7,25", 7.25L},
    {"1,0000001", 1.0000001L},
    {"   12345678901234567,89  ", 12345678901234567.89L},
    {"1E27", 1e27L},
    {"1E-27", 1e-27L},
    {"0,000000000000000000000000001", 1e-27L},
    {"1E-4999", 0.0L},
};

TEST(ParseNumberText, ReadsTheNearestExtendedValue) {
    for (const char separator : kSeparators) {
        for (const auto& c : kReadCases) {
            const std::string text = WithSeparator(c.text, separator);
            EXPECT_EQ(ParseNumberText(text, separator), c.value) << "«" << text << "»";
        }
    }
}

TEST(ParseNumberText, MinusZeroKeepsItsSign) {
    for (const char separator : kSeparators) {
        for (const char* text : {"-0", "-,", "-0,000", "-0E5"}) {
            const long double value = ParseNumberText(WithSeparator(text, separator), separator);
            EXPECT_EQ(value, 0.0L) << text;
            EXPECT_TRUE(std::signbit(value)) << text;
        }
    }
}

TEST(ParseNumberText, ReadsUpToTheEdgeOfTheExtendedRange) {
    const long double huge = ParseNumberText("1E4932", ',');
    EXPECT_TRUE(std::isfinite(huge));
    EXPECT_GT(huge, 0.99e4932L);
    EXPECT_LT(huge, 1.01e4932L);
    // Very long texts are read digit by digit without a limit on their length.
    EXPECT_EQ(ParseNumberText(std::string(3000, '0') + "7", ','), 7.0L);
    EXPECT_EQ(ParseNumberText("0," + std::string(6000, '0') + "1", ','), 0.0L);
}

// Each row is refused under both separators (with the comma written as the separator in use).
const char* const kRefusedTexts[] = {
    "", " ", "   ", "+", "-", "++5", "- 5", "+-5", "E5", "e", "1 000", "1,2,3", "5 E3", "5E 3",
    "1E+-3", "5E3,5", "\t5", "5\t", ("5\xD0\x95" "3") /* Cyrillic Е */, "0x10", "INF", "NAN", "inf", "5%",
    "1E5000", "1E-5000", "1E0005000", "2E4932", "1E4999", "12a", "1E3E3", "--1", "5-", ",,",
};

TEST(ParseNumberText, RefusesWithTheWholeTextInTheMessage) {
    for (const char separator : kSeparators) {
        for (const char* refused : kRefusedTexts) {
            const std::string text = WithSeparator(refused, separator);
            try {
                ParseNumberText(text, separator);
                ADD_FAILURE() << "accepted «" << text << "»";
            } catch (const calc::EConvertError& e) {
                EXPECT_EQ(e.Message(), "'" + text + "' is not a valid floating point value");
                EXPECT_STREQ(e.what(), e.Message().c_str());
            }
        }
    }
}

TEST(ParseNumberText, RefusesAMantissaBeyondTheExtendedRange) {
    EXPECT_THROW(ParseNumberText(std::string(4933, '9'), ','), calc::EConvertError);
    EXPECT_NO_THROW(ParseNumberText(std::string(4932, '9'), ','));
    // The mantissa overflows even though the exponent would bring the value back into range.
    EXPECT_THROW(ParseNumberText(std::string(4933, '9') + "E-4000", ','), calc::EConvertError);
}

TEST(ParseNumberText, EmptyAndSpacedTextsAreQuotedAsTheyStand) {
    try {
        ParseNumberText("", ',');
        FAIL();
    } catch (const calc::Exception& e) {
        EXPECT_EQ(e.Message(), "'' is not a valid floating point value");
    }
    try {
        ParseNumberText(" 2.2 ", ',');
        FAIL();
    } catch (const calc::Exception& e) {
        EXPECT_EQ(e.Message(), "' 2.2 ' is not a valid floating point value");
    }
}

// The comma and the full stop are not interchangeable: a user's typo must not silently change a value.
TEST(ParseNumberText, OnlyTheCurrentSeparatorIsADecimalPoint) {
    EXPECT_THROW(ParseNumberText("2.2", ','), calc::EConvertError);
    EXPECT_THROW(ParseNumberText("2,2", '.'), calc::EConvertError);
    EXPECT_THROW(ParseNumberText(",", '.'), calc::EConvertError);
    EXPECT_EQ(ParseNumberText(".", '.'), 0.0L);
    EXPECT_EQ(ParseNumberText("2.2", '.'), 2.2L);
    // Any single character can be the separator.
    EXPECT_EQ(ParseNumberText("2/5", '/'), 2.5L);
    EXPECT_THROW(ParseNumberText("2,5", '/'), calc::EConvertError);
}

// Whatever the caller's control word, the text reads the same, and the caller gets its own
// control word back with no condition pending.
TEST(ParseNumberText, WorksInItsOwnEnvironmentAndRestoresTheCallers) {
    for (const std::uint16_t callers : {calc::testing::kTrappingControlWord, calc::testing::kDoublePrecisionControlWord}) {
        long double value = 0;
        bool refused = false;
        std::uint16_t afterGood = 0, afterBad = 0, pendingGood = 0, pendingBad = 0;
        {
            const calc::testing::CallerControlWord caller(callers);
            value = ParseNumberText("0,1", ',');  // inexact
            afterGood = calc::x87::ControlWord();
            pendingGood = calc::x87::RaisedConditions();
            try {
                ParseNumberText("1E4999", ',');  // overflows inside
            } catch (const calc::EConvertError&) {
                refused = true;
            }
            afterBad = calc::x87::ControlWord();
            pendingBad = calc::x87::RaisedConditions();
        }
        EXPECT_EQ(value, 0.1L) << std::hex << callers;  // 64-bit precision even for a 53-bit caller
        EXPECT_TRUE(refused);
        EXPECT_EQ(calc::testing::DefinedBits(afterGood), calc::testing::DefinedBits(callers));
        EXPECT_EQ(calc::testing::DefinedBits(afterBad), calc::testing::DefinedBits(callers));
        EXPECT_EQ(pendingGood, 0);
        EXPECT_EQ(pendingBad, 0);
    }
}

// Conditions the caller had raised itself are cleared too, whichever way the text is read.
TEST(ParseNumberText, ClearsConditionsTheCallerLeftRaised) {
    for (const char* text : {"1", "4,8", "1E-4999", "99999999999999999999999", "x"}) {
        volatile long double third = calc::x87::Divide(1.0L, 3.0L);  // raises inexact
        static_cast<void>(third);
        ASSERT_NE(calc::x87::RaisedConditions(), 0);
        try {
            ParseNumberText(text, ',');
        } catch (const calc::EConvertError&) {
        }
        EXPECT_EQ(calc::x87::RaisedConditions(), 0) << text;
    }
}

}  // namespace
