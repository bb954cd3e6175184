#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "calc/number_text.h"
#include "separators.h"
#include "x87.h"

namespace {

using calc::FormatNumberText;
using calc::ParseNumberText;
using calc::testing::kSeparators;
using calc::testing::WithSeparator;

struct FormatCase {
    float value;
    const char* comma;
};

const FormatCase kFormatCases[] = {
    {0.0f, "0"},
    {-0.0f, "0"},
    {5.0f, "5"},
    {0.5f, "0,5"},
    {1234.5f, "1234,5"},
    {83.1776580810546875f, "83,1776580810547"},
    {-83.1776580810546875f, "-83,1776580810547"},
    {75.3f, "75,3000030517578"},
    {2.2f, "2,20000004768372"},
    {0.1f, "0,100000001490116"},
    {0.001f, "0,00100000004749745"},
    {0.00011f, "0,000110000000859145"},
    {0.0001f, "9,99999974737875E-5"},
    {0.00001f, "9,99999974737875E-6"},
    {0.000015f, "1,49999996210681E-5"},
    {0x1p-22f, "2,38418579101563E-7"},  // 16th digit 5 and nothing after it: rounds up
    {123456789.0f, "123456792"},
    {1e15f, "999999986991104"},
    {1000000054099968.0f, "1,00000005409997E15"},
    {1e16f, "1,00000002725642E16"},
    // Digits 16 to 18 are 499 followed by 69...: the 18-digit rounding first makes them 500.
    {17179147572911749969158864896.0f, "1,71791475729118E28"},
    // The carry turns the 15th digit, a 9, into a dropped 0.
    {10258525617288949986006090544840704.0f, "1,0258525617289E34"},
    {FLT_MAX, "3,40282346638529E38"},
    {0x1p-149f, "1,40129846432482E-45"},
    {-0x1p-149f, "-1,40129846432482E-45"},
    {1.0f, "1"},
    {10.0f, "10"},
    {100000.0f, "100000"},
    {0.25f, "0,25"},
    {-41.58882904052734375f, "-41,5888290405273"},
    {48.24078369140625f, "48,2407836914063"},  // exact tie at the 16th digit rounds up
};

TEST(FormatNumberText, GeneralFormatWith15Digits) {
    for (const char separator : kSeparators) {
        for (const auto& c : kFormatCases) {
            EXPECT_EQ(FormatNumberText(c.value, separator), WithSeparator(c.comma, separator)) << c.value;
        }
    }
}

TEST(FormatNumberText, LeavesNoConditionRaised) {
    const long double subnormalExtended = 0x1p-16400L;
    for (const long double value : {static_cast<long double>(0.1f), static_cast<long double>(0x1p-149f),
                                    static_cast<long double>(FLT_MAX), subnormalExtended, 1e4000L}) {
        calc::x87::ClearConditions();  // widening a subnormal single flags a denormal operand itself
        FormatNumberText(value, ',');
        EXPECT_EQ(calc::x87::RaisedConditions(), 0) << static_cast<double>(value);
    }
}

// The texts of extended values outside the single range follow the same layout.
TEST(FormatNumberText, ExtendedValuesBeyondTheSingleRange) {
    EXPECT_EQ(FormatNumberText(1e300L, ','), "1E300");
    EXPECT_EQ(FormatNumberText(-2.5e-300L, '.'), "-2.5E-300");
    EXPECT_EQ(FormatNumberText(1e4000L, ','), "1E4000");
    // A subnormal extended value has fewer bits than 15 digits tell apart: its text reads back exactly.
    const long double subnormal = 1e-4940L;
    EXPECT_EQ(ParseNumberText(FormatNumberText(subnormal, ','), ','), subnormal);
}

float SingleFromBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::uint32_t BitsOf(float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Fifteen significant digits are more than a single needs: its text reads back as the same single.
void ExpectRoundTrip(float value, char separator) {
    const std::string text = FormatNumberText(value, separator);
    const float back = static_cast<float>(ParseNumberText(text, separator));
    EXPECT_EQ(BitsOf(back), BitsOf(value) & (value == 0.0f ? 0x7FFFFFFFu : 0xFFFFFFFFu))
        << value << " -> «" << text << "»";
}

TEST(FormatNumberText, ReadsBackAsTheSameSingle) {
    for (const char separator : kSeparators) {
        // Subnormals, around every power of two, and the layout boundaries 1E-4 and 1E15.
        for (std::uint32_t bits = 1; bits < 0x00000400u; ++bits) ExpectRoundTrip(SingleFromBits(bits), separator);
        for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
            for (const std::int32_t offset : {-2, -1, 0, 1, 2}) {
                const std::int64_t bits = (static_cast<std::int64_t>(exponent) << 23) + offset;
                if (bits <= 0 || bits >= 0x7F800000) continue;
                ExpectRoundTrip(SingleFromBits(static_cast<std::uint32_t>(bits)), separator);
                ExpectRoundTrip(-SingleFromBits(static_cast<std::uint32_t>(bits)), separator);
            }
        }
        for (const float boundary : {1e-4f, 1e15f, 1e16f, 1e-3f, 1.0f}) {
            float below = boundary, above = boundary;
            for (int i = 0; i < 64; ++i) {
                ExpectRoundTrip(below, separator);
                ExpectRoundTrip(above, separator);
                below = std::nextafter(below, 0.0f);
                above = std::nextafter(above, FLT_MAX);
            }
        }
        std::mt19937 random(20261215);
        std::uniform_int_distribution<std::uint32_t> anyFinite(0, 0x7F7FFFFFu);
        for (int i = 0; i < 20000; ++i) ExpectRoundTrip(SingleFromBits(anyFinite(random)), separator);
        ExpectRoundTrip(0.0f, separator);
        ExpectRoundTrip(-0.0f, separator);
    }
}

}  // namespace
