/*
 * Checks the three power-of-ten tables against the compiler's own rounding of the same literals.
 * Also checks that ScaleByPowerOfTen splits an exponent into a unit step, a multiple of 32 and a
 * multiple of 512, and applies them in that order with a rounding after each step.
 */
#include "powers_of_ten.h"

#include <gtest/gtest.h>

namespace {

// The table was generated from exact integers; the compiler's own rounding of the decimal literals
// is an independent second opinion.
TEST(PowersOfTen, AreTheNearestExtendedValues) {
    // Entry j must equal 10^j, with j from 0 to 31.
    const long double units[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
                                 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
                                 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
    for (int j = 0; j < 32; ++j) EXPECT_EQ(calc::kPowersOfTenUnits[j], units[j]) << j;
    // Entry k must equal 10^(32k), so the last entry is 10^480.
    const long double thirtyTwos[] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
                                      1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
    for (int k = 0; k < 16; ++k) EXPECT_EQ(calc::kPowersOfTenThirtyTwos[k], thirtyTwos[k]) << k;
    // Entry m must equal 10^(512m), so the last entry is 10^4608.
    const long double fiveTwelves[] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                       1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};
    for (int m = 0; m < 10; ++m) EXPECT_EQ(calc::kPowersOfTenFiveTwelves[m], fiveTwelves[m]) << m;
}

TEST(PowersOfTen, ScalingTakesTheFactorsInOrder) {
    EXPECT_EQ(calc::ScaleByPowerOfTen(3.0L, 0), 3.0L);
    EXPECT_EQ(calc::ScaleByPowerOfTen(3.0L, 5), 300000.0L);
    EXPECT_EQ(calc::ScaleByPowerOfTen(25.0L, -3), 0.025L);
    // 10^45 = 10^13 * 10^32, each product rounded: the same two steps written out.
    EXPECT_EQ(calc::ScaleByPowerOfTen(7.0L, 45), (7.0L * 1e13L) * 1e32L);
    // 600 = 24 + 64 + 512: the unit factor divides first, then the factor of 32s, then the factor
    // of 512s.
    EXPECT_EQ(calc::ScaleByPowerOfTen(7.0L, -600), ((7.0L / 1e24L) / 1e64L) / 1e512L);
    EXPECT_EQ(calc::ScaleByPowerOfTen(1.0L, -5120), 0.0L);
    // 5119 = 31 + 480 + 4608 uses the last entry of every table; starting from 1e4000 keeps the
    // quotient near 1e-1119, well inside the long double range.
    EXPECT_EQ(calc::ScaleByPowerOfTen(1e4000L, -5119), ((1e4000L / 1e31L) / 1e480L) / 1e4608L);
}

}  // namespace
