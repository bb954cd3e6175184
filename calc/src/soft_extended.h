#pragma once
// The rounded multiply and divide of the extended format done in integer arithmetic, for the common
// case of reading a text: a mantissa below 2^64 scaled by a power of ten, every step staying inside
// the normal extended range. A correctly rounded operation has exactly one result, so these steps
// give the same bits as the unit's, but they touch no floating-point register: no flag to clear and
// no control word to switch, which is most of the cost of reading a short text.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "powers_of_ten.h"

namespace calc::soft {

// A non-zero value significand * 2^exponent, significand normalised to [2^63, 2^64).
struct Extended {
    std::uint64_t significand;
    int exponent;
};

inline Extended FromWhole(std::uint64_t whole) {  // whole != 0
    const int shift = std::countl_zero(whole);
    return {whole << shift, -shift};
}

// Whether a positive value is normal (neither zero, subnormal, infinite nor a NaN).
inline bool IsNormal(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint16_t biased;
    std::memcpy(&biased, bytes + 8, 2);
    biased &= 0x7FFF;
    return biased != 0 && biased != 0x7FFF && (bytes[7] & 0x80) != 0;
}

inline Extended FromLongDouble(long double value) {  // a normal positive value
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    Extended e;
    std::uint16_t biased;
    std::memcpy(&e.significand, bytes, 8);
    std::memcpy(&biased, bytes + 8, 2);
    e.exponent = (biased & 0x7FFF) - 16383 - 63;
    return e;
}

inline constexpr int kLowestBiased = 1;       // below: subnormal, where the unit rounds differently
inline constexpr int kHighestBiased = 32766;  // above: overflow

inline bool InNormalRange(const Extended& e) {
    const int biased = e.exponent + 63 + 16383;
    return biased >= kLowestBiased && biased <= kHighestBiased;
}

inline long double ToLongDouble(const Extended& e) {
    // Assembled in one 16-byte integer, so that the unit's 10-byte load is served by one store.
    const unsigned __int128 bits =
        static_cast<unsigned __int128>(static_cast<std::uint16_t>(e.exponent + 63 + 16383)) << 64 | e.significand;
    static_assert(sizeof(long double) == sizeof bits);
    long double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Round to nearest, ties to even, given the truncated significand and whether the discarded part
// is above, at or below one half of the last place.
inline Extended Round(std::uint64_t truncated, int exponent, int halfComparison) {
    if (halfComparison > 0 || (halfComparison == 0 && (truncated & 1) != 0)) {
        if (++truncated == 0) return {std::uint64_t{1} << 63, exponent + 1};
    }
    return {truncated, exponent};
}

inline Extended Multiply(const Extended& a, const Extended& b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a.significand) * b.significand;
    const bool topBitSet = (product >> 127) != 0;
    const int shift = topBitSet ? 64 : 63;
    const std::uint64_t kept = static_cast<std::uint64_t>(product >> shift);
    const unsigned __int128 rest = product & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    const int comparison = rest > half ? 1 : (rest == half ? 0 : -1);
    return Round(kept, a.exponent + b.exponent + shift, comparison);
}

inline Extended Divide(const Extended& a, const Extended& b) {
    // Quotient of a 128-bit numerator by the divisor; the numerator's upper half is below the divisor.
    const bool smaller = a.significand < b.significand;
    const int shift = smaller ? 64 : 63;
    const unsigned __int128 numerator = static_cast<unsigned __int128>(a.significand) << shift;
    std::uint64_t quotient, remainder;
    asm("divq %4"
        : "=a"(quotient), "=d"(remainder)
        : "a"(static_cast<std::uint64_t>(numerator)), "d"(static_cast<std::uint64_t>(numerator >> 64)),
          "rm"(b.significand));
    const std::uint64_t other = b.significand - remainder;  // remainder vs half the divisor, without overflow
    const int comparison = remainder > other ? 1 : (remainder == other ? 0 : -1);
    return Round(quotient, a.exponent - b.exponent - shift, comparison);
}

// Rounds to a whole number, ties to even, as the unit's round-to-integer does; nothing when the
// value is 2^64 or more.
inline std::optional<std::uint64_t> RoundToWhole(const Extended& e) {
    if (e.exponent > 0) return std::nullopt;
    if (e.exponent == 0) return e.significand;
    if (e.exponent < -64) return 0;  // below one half
    const int shift = -e.exponent;
    const std::uint64_t kept = shift == 64 ? 0 : e.significand >> shift;
    const std::uint64_t rest = shift == 64 ? e.significand : e.significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const int comparison = rest > half ? 1 : (rest == half ? 0 : -1);
    if (comparison > 0 || (comparison == 0 && (kept & 1) != 0)) {
        if (kept == UINT64_MAX) return std::nullopt;
        return kept + 1;
    }
    return kept;
}

// The power-of-ten factors taken apart once: 10^0..10^31, 10^(32k), 10^(512m).
struct PowerOfTenFactors {
    Extended units[32], thirtyTwos[16], fiveTwelves[10];

    PowerOfTenFactors() {
        for (int j = 0; j < 32; ++j) units[j] = FromLongDouble(kPowersOfTenUnits[j]);
        for (int k = 0; k < 16; ++k) thirtyTwos[k] = FromLongDouble(kPowersOfTenThirtyTwos[k]);
        for (int m = 0; m < 10; ++m) fiveTwelves[m] = FromLongDouble(kPowersOfTenFiveTwelves[m]);
    }
};

inline const PowerOfTenFactors kFactors;

// Multiplies (n > 0) or divides (n < 0) by the factors of 10^n in the order of ScaleByPowerOfTen;
// nothing when a step leaves the normal range. -5120 < n < 5120.
inline std::optional<Extended> ScaleByPowerOfTen(Extended value, int n) {
    const std::array<unsigned, 3> indexes = PowerOfTenIndexes(static_cast<unsigned>(n < 0 ? -n : n));
    const Extended* const tables[] = {kFactors.units, kFactors.thirtyTwos, kFactors.fiveTwelves};
    for (int i = 0; i < 3; ++i) {
        if (indexes[i] == 0) continue;  // a factor of one is skipped
        const Extended& factor = tables[i][indexes[i]];
        value = n < 0 ? Divide(value, factor) : Multiply(value, factor);
        if (!InNormalRange(value)) return std::nullopt;
    }
    return value;
}

// whole * 10^n by the same steps as ScaleByPowerOfTen, or nothing when a step would leave the
// normal range (the unit then does the work). whole must not be zero; -5120 < n < 5120.
inline std::optional<long double> ScaleWholeByPowerOfTen(std::uint64_t whole, int n) {
    const auto value = ScaleByPowerOfTen(FromWhole(whole), n);
    if (!value) return std::nullopt;
    return ToLongDouble(*value);
}

}  // namespace calc::soft
