#pragma once
// Scaling by a power of ten with the 56 extended factors: 10^0..10^31, 10^(32k), 10^(512m).

#include <array>

namespace calc {

extern const std::array<long double, 32> kPowersOfTenUnits;
extern const std::array<long double, 16> kPowersOfTenThirtyTwos;
extern const std::array<long double, 10> kPowersOfTenFiveTwelves;

// Where the factors of 10^a stand in the three tables, in the order they are applied: a mod 32,
// (a div 32) mod 16, a div 512. Index 0 is a factor of one, which is skipped. 0 <= a < 5120.
inline std::array<unsigned, 3> PowerOfTenIndexes(unsigned a) { return {a % 32, (a / 32) % 16, a / 512}; }

// v * 10^n (v / 10^-n for negative n) by at most three rounded steps: the factor for n mod 32,
// then for 32 * ((n div 32) mod 16), then for 512 * (n div 512); a factor of one is skipped.
// n of -5120 or less gives zero. Runs in the caller's floating-point environment.
long double ScaleByPowerOfTen(long double v, int n);

}  // namespace calc
