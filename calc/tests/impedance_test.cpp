#include "calc/impedance.h"

#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "calc/failures.h"
#include "fpu_state.h"
#include "separators.h"

namespace {

using calc::TLineKind;
using calc::testing::kSeparators;
using calc::testing::WithSeparator;

enum class Outcome { Result, Refusal, ConvertError, InvalidOp, ZeroDivide, Overflow };

struct CalculationCase {
    TLineKind kind;
    const char* edit1;  // D
    const char* edit2;  // d
    const char* edit3;  // eps
    const char* edit4;  // H
    Outcome outcome;
    const char* text;  // the number of the result text, or the text a conversion failure quotes
};

constexpr auto kCoax = TLineKind::lkCoaxial;
constexpr auto kSym = TLineKind::lkSymmetric;
constexpr auto kWire = TLineKind::lkSingleWire;

// Written with the decimal comma; each row also runs with the full stop.
const CalculationCase kCases[] = {
    {kCoax, "1", "1", "1", "junk", Outcome::Result, "0"},
    {kSym, "1", "1", "1", "junk", Outcome::Result, "83,1776580810547"},
    // The inputs are rounded to single first: the unrounded decimals would give other trailing digits.
    {kCoax, "4,8", "1", "2,2", "", Outcome::Result, "63,4536399841309"},
    {kCoax, "7,25", "2,2", "2,2", "", Outcome::Result, "48,2407836914063"},
    {kSym, "10", "1", "1", "", Outcome::Result, "359,487884521484"},
    {kCoax, "1", "2", "1", "", Outcome::Result, "-41,5888290405273"},
    {kCoax, "1,0000001", "1", "1", "", Outcome::Result, "7,15255691829952E-6"},
    {kCoax, "10", "1", "1E-30", "", Outcome::Result, "1,3815510490887E17"},
    {kCoax, "1", "1", "0", "", Outcome::ZeroDivide, nullptr},
    {kCoax, "1", "1", "-0", "", Outcome::ZeroDivide, nullptr},
    {kSym, "1", "1", "0", "", Outcome::ZeroDivide, nullptr},
    {kCoax, "1", "1", "-1", "", Outcome::InvalidOp, nullptr},
    {kSym, "1", "1", "-1", "", Outcome::InvalidOp, nullptr},
    {kCoax, "1", "0", "1", "", Outcome::ZeroDivide, nullptr},
    {kCoax, "0", "0", "1", "", Outcome::InvalidOp, nullptr},
    {kCoax, "0", "1", "1", "", Outcome::ZeroDivide, nullptr},    // ln 0
    {kCoax, "-0", "1", "1", "", Outcome::ZeroDivide, nullptr},   // ln of negative zero
    {kCoax, "-1", "1", "1", "", Outcome::InvalidOp, nullptr},    // ln of a negative ratio
    {kSym, "1", "-2", "1", "", Outcome::InvalidOp, nullptr},
    {kCoax, "1", "1E-50", "1", "", Outcome::ZeroDivide, nullptr},  // d stored as zero without a word
    {kCoax, "1E39", "abc", "1", "", Outcome::Overflow, nullptr},   // the store of D fails first
    {kCoax, "1", "1", "1E39", "", Outcome::Overflow, nullptr},
    {kCoax, "3,4028235E38", "1", "1", "", Outcome::Result, "5323,3701171875"},
    {kCoax, "abc", "1", "0", "", Outcome::ConvertError, "abc"},  // not the later division by zero
    {kCoax, "1", "", "0", "", Outcome::ConvertError, ""},
    {kSym, "1", "1", "x3", "", Outcome::ConvertError, "x3"},
    {kWire, "0", "", "", "1", Outcome::ZeroDivide, nullptr},
    {kWire, "1", "", "", "0", Outcome::ZeroDivide, nullptr},  // ln 0
    {kWire, "0", "", "", "0", Outcome::InvalidOp, nullptr},
    {kWire, "1", "x2", "x3", "x4", Outcome::ConvertError, "x4"},  // d and eps are not read
    {kWire, "1", "1", "1", "1", Outcome::Result, "83,1776580810547"},
    {kWire, "2", "", "", "10", Outcome::Result, "179,743942260742"},
    {kWire, "4", "", "", "1", Outcome::Result, "0"},  // zero is not refused
    {kWire, "5", "", "", "1", Outcome::Refusal, nullptr},
    {kWire, "-4", "", "", "-1", Outcome::Result, "0"},
    {kWire, "1", "", "", "-1", Outcome::InvalidOp, nullptr},
    {kWire, "1E39", "", "", "x", Outcome::Overflow, nullptr},
};

std::string Describe(const CalculationCase& c, char separator) {
    return std::string("kind ") + std::to_string(static_cast<int>(c.kind)) + " D=«" + c.edit1 + "» d=«" + c.edit2 +
           "» eps=«" + c.edit3 + "» H=«" + c.edit4 + "» separator '" + separator + "'";
}

void ExpectOutcome(const CalculationCase& c, char separator) {
    const std::string e1 = WithSeparator(c.edit1, separator), e2 = WithSeparator(c.edit2, separator),
                      e3 = WithSeparator(c.edit3, separator), e4 = WithSeparator(c.edit4, separator);
    try {
        const auto result = calc::CalculateImpedance(c.kind, e1, e2, e3, e4, separator);
        if (c.outcome == Outcome::Result) {
            ASSERT_TRUE(result.has_value()) << Describe(c, separator);
            EXPECT_EQ(*result, WithSeparator(c.text, separator) + "  Ом") << Describe(c, separator);
        } else {
            EXPECT_EQ(c.outcome, Outcome::Refusal) << Describe(c, separator);
            EXPECT_FALSE(result.has_value()) << Describe(c, separator);
        }
    } catch (const calc::EConvertError& e) {
        EXPECT_EQ(c.outcome, Outcome::ConvertError) << Describe(c, separator);
        if (c.outcome == Outcome::ConvertError) {
            EXPECT_EQ(e.Message(), "'" + WithSeparator(c.text, separator) + "' is not a valid floating point value");
        }
    } catch (const calc::EInvalidOp& e) {
        EXPECT_EQ(c.outcome, Outcome::InvalidOp) << Describe(c, separator);
        EXPECT_EQ(e.Message(), "Invalid floating point operation");
    } catch (const calc::EZeroDivide& e) {
        EXPECT_EQ(c.outcome, Outcome::ZeroDivide) << Describe(c, separator);
        EXPECT_EQ(e.Message(), "Floating point division by zero");
    } catch (const calc::EOverflow& e) {
        EXPECT_EQ(c.outcome, Outcome::Overflow) << Describe(c, separator);
        EXPECT_EQ(e.Message(), "Floating point overflow");
    }
}

TEST(CalculateImpedance, OutcomesUnderBothSeparators) {
    for (const char separator : kSeparators)
        for (const auto& c : kCases) ExpectOutcome(c, separator);
}

// The floating-point failures are processor failures: the error box relies on the class tree.
TEST(CalculateImpedance, FailuresBelongToTheirClassTree) {
    try {
        calc::CalculateImpedance(kCoax, "1", "1", "0", "", ',');
        FAIL();
    } catch (const calc::EMathError& e) {
        EXPECT_NE(dynamic_cast<const calc::EExternal*>(&e), nullptr);
        EXPECT_NE(dynamic_cast<const calc::Exception*>(&e), nullptr);
        EXPECT_STREQ(e.what(), "Floating point division by zero");
        EXPECT_EQ(e.HelpContext(), 0);
    }
    try {
        calc::CalculateImpedance(kCoax, "q", "1", "1", "", ',');
        FAIL();
    } catch (const calc::Exception& e) {
        EXPECT_EQ(dynamic_cast<const calc::EExternal*>(&e), nullptr);
        EXPECT_NE(dynamic_cast<const calc::EConvertError*>(&e), nullptr);
    }
}

// A text written under one separator is a conversion failure under the other.
TEST(CalculateImpedance, TheSeparatorOfTheMomentDecides) {
    EXPECT_EQ(calc::CalculateImpedance(kCoax, "4,8", "1", "2,2", "", ','), "63,4536399841309  Ом");
    EXPECT_THROW(calc::CalculateImpedance(kCoax, "4,8", "1", "2,2", "", '.'), calc::EConvertError);
    EXPECT_THROW(calc::CalculateImpedance(kCoax, "4.8", "1", "2.2", "", ','), calc::EConvertError);
}

// After any outcome the caller's control word is back, nothing is pending, and the next
// calculation gives the normal result. A trapping caller would fault on a pending condition.
TEST(CalculateImpedance, LeavesACleanStateAfterEveryOutcome) {
    const calc::testing::CallerControlWord caller(calc::testing::kTrappingControlWord);
    for (const auto& c : kCases) {
        try {
            calc::CalculateImpedance(c.kind, c.edit1, c.edit2, c.edit3, c.edit4, ',');
        } catch (const calc::Exception&) {
        }
        const std::uint16_t controlWord = calc::x87::ControlWord();
        const std::uint16_t pending = calc::x87::RaisedConditions();
        const auto next = calc::CalculateImpedance(kSym, "10", "1", "1", "", ',');
        EXPECT_EQ(calc::testing::DefinedBits(controlWord), calc::testing::kTrappingControlWord) << Describe(c, ',');
        EXPECT_EQ(pending, 0) << Describe(c, ',');
        EXPECT_EQ(next, "359,487884521484  Ом") << Describe(c, ',');
    }
}

}  // namespace
