#pragma once
// Scaling by a power of ten with the 56 extended factors: 10^0..10^31, 10^(32k), 10^(512m).

#include <array>

namespace calc {

extern const std::array<long double, 32> kPowersOfTenUnits;
extern const std::array<long double, 16> kPowersOfTenThirtyTwos;
extern const std::array<long double, 10> kPowersOfTenFiveTwelves;

// The factors that scaling by 10^n multiplies (n > 0) or divides (n < 0) by, in order. Empty for
// n = 0 and for n of -5120 or less (where the result is zero).
struct ScalingSteps {
    long double factors[3] = {};
    int count = 0;
    bool divide = false;
};
ScalingSteps StepsForPowerOfTen(int n);

// v * 10^n (v / 10^-n for negative n) by at most three rounded steps: the factor for n mod 32,
// then for 32 * ((n div 32) mod 16), then for 512 * (n div 512); a factor of one is skipped.
// n of -5120 or less gives zero. Runs in the caller's floating-point environment.
long double ScaleByPowerOfTen(long double v, int n);

}  // namespace calc
