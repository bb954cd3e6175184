// The integer twins of the unit's rounded steps must give the same bits as the unit itself.

#include "soft_extended.h"

#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "powers_of_ten.h"
#include "x87.h"

namespace {

// Compares only the 10 bytes of the x87 80-bit format, so the padding that fills out a long double
// plays no part.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// Significands with long runs of zero bits make exact ties and near-ties common.
std::uint64_t RandomSignificand(std::mt19937_64& random) {
    // The top bit is always set, so every significand is normalised, with its integer bit in bit
    // 63.
    const std::uint64_t top = std::uint64_t{1} << 63;
    switch (random() % 3) {
    case 0: return top | random();
    // At most 10 significant bits, shifted left by 0 to 52 places, which leaves the low bits zero.
    case 1: return top | (random() % 1024) << (random() % 53);
    default: return top | (random() & 0xFFFF);
    }
}

TEST(SoftExtended, MultiplyAndDivideRoundLikeTheUnit) {
    // The environment object lives for the whole loop, so every x87 call below is compared under
    // it.
    const calc::x87::WorkingEnvironment environment;
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        // The exponents run from -100 to 99.
        const calc::soft::Extended a{RandomSignificand(random), static_cast<int>(random() % 200) - 100};
        const calc::soft::Extended b{RandomSignificand(random), static_cast<int>(random() % 200) - 100};
        const long double x = calc::soft::ToLongDouble(a), y = calc::soft::ToLongDouble(b);
        ASSERT_TRUE(SameBits(calc::soft::ToLongDouble(calc::soft::Multiply(a, b)), calc::x87::Multiply(x, y)))
            << std::hex << a.significand << " * " << b.significand;
        ASSERT_TRUE(SameBits(calc::soft::ToLongDouble(calc::soft::Divide(a, b)), calc::x87::Divide(x, y)))
            << std::hex << a.significand << " / " << b.significand;
    }
}

TEST(SoftExtended, RoundToWholeLikeTheUnit) {
    const calc::x87::WorkingEnvironment environment;
    std::mt19937_64 random(11);
    for (int i = 0; i < 200000; ++i) {
        // The value is significand × 2^exponent, and the exponent runs from 0 down to -69. The
        // value therefore stays below 2^64 and can reach values that round to 0, so a whole number
        // should always come back.
        const calc::soft::Extended a{RandomSignificand(random), -static_cast<int>(random() % 70)};
        const auto whole = calc::soft::RoundToWhole(a);
        ASSERT_TRUE(whole.has_value());
        const long double unit = calc::x87::RoundToWhole(calc::soft::ToLongDouble(a));
        ASSERT_EQ(static_cast<long double>(*whole), unit) << std::hex << a.significand << " exp " << a.exponent;
    }
    // 0xC000… × 2^-63 = 1.5 and 5 × 2^61 × 2^-62 = 2.5; both ties round to the even neighbour, 2.
    EXPECT_EQ(calc::soft::RoundToWhole({std::uint64_t{3} << 62, -63}), 2u);  // 1.5 -> 2
    EXPECT_EQ(calc::soft::RoundToWhole({std::uint64_t{5} << 61, -62}), 2u);  // 2.5 -> 2
}

TEST(SoftExtended, ScalingAWholeNumberLikeTheUnit) {
    const calc::x87::WorkingEnvironment environment;
    std::mt19937_64 random(13);
    int comparedInIntegers = 0;
    for (int i = 0; i < 100000; ++i) {
        // The whole number has 1 to 64 bits and is made odd, so it is never zero; n runs from
        // -5119 to 5119.
        const int bits = 1 + static_cast<int>(random() % 64);
        const std::uint64_t whole = (random() >> (64 - bits)) | 1;
        const int n = static_cast<int>(random() % 10239) - 5119;
        const auto soft = calc::soft::ScaleWholeByPowerOfTen(whole, n);
        // Only results that ScaleWholeByPowerOfTen produces are compared.
        if (!soft) continue;  // left the normal range: the unit does those
        ++comparedInIntegers;
        ASSERT_TRUE(SameBits(*soft, calc::ScaleByPowerOfTen(static_cast<long double>(whole), n)))
            << whole << "E" << n;
    }
    // More than nine in ten cases must be settled in integers, or the comparison above proves
    // little.
    EXPECT_GT(comparedInIntegers, 90000);
}

}  // namespace
