#pragma once
// The outcome a calculation must end in, worked out from the stored inputs by the failure table of
// the three formulas rather than by running them: a conversion failure or an overflow at the
// store of an input, the first failing step of the arithmetic, the single-wire refusal, or a
// result close to the formula's value.

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "calc/failures.h"
#include "calc/impedance.h"
#include "calc/number_text.h"

namespace stress {

enum class Outcome { Result, Refusal, ConvertError, InvalidOp, ZeroDivide, Overflow };

struct Expectation {
    Outcome outcome = Outcome::Result;
    std::string_view refusedText;  // for ConvertError: the field text the message must quote
    long double z = 0.0L;          // for Result: the formula's value from the stored inputs

    static Expectation Ending(Outcome outcome) { return {outcome, {}, 0.0L}; }
    static Expectation Refused(std::string_view text) { return {Outcome::ConvertError, text, 0.0L}; }
    static Expectation Value(long double z) { return {Outcome::Result, {}, z}; }
};

// Reads one field as the calculation does: parsed, then stored as a single. A value whose
// rounding to single goes past the largest single (2^128 - 2^104) overflows; the halfway point
// 2^128 - 2^103 rounds to even, upwards.
inline std::optional<Expectation> StoreInput(std::string_view text, char separator, float& stored) {
    long double value;
    try {
        value = calc::ParseNumberText(text, separator);
    } catch (const calc::EConvertError&) {
        return Expectation::Refused(text);
    }
    if (std::fabs(value) >= 0x1.ffffffp127L) return Expectation::Ending(Outcome::Overflow);
    stored = static_cast<float>(value);
    return std::nullopt;
}

// The failure of ln(numerator / denominator), if any, in the order the two steps meet it.
inline std::optional<Outcome> RatioLogFailure(long double numerator, long double denominator) {
    if (denominator == 0) return numerator == 0 ? Outcome::InvalidOp : Outcome::ZeroDivide;
    const long double q = numerator / denominator;
    if (q == 0) return Outcome::ZeroDivide;  // the logarithm of zero of either sign
    if (q < 0) return Outcome::InvalidOp;
    return std::nullopt;
}

inline Expectation ExpectedOutcome(calc::TLineKind kind, const std::array<std::string_view, 4>& edits, char separator) {
    float D = 0, d = 0, eps = 0, H = 0;
    if (kind == calc::TLineKind::lkSingleWire) {
        if (auto e = StoreInput(edits[0], separator, D)) return *e;
        if (auto e = StoreInput(edits[3], separator, H)) return *e;
        const long double numerator = 4.0L * H;
        if (auto failure = RatioLogFailure(numerator, D)) return Expectation::Ending(*failure);
        const long double q = numerator / D;
        if (q < 1) return Expectation::Ending(Outcome::Refusal);
        return Expectation::Value(std::log(q) * 60);
    }
    if (auto e = StoreInput(edits[0], separator, D)) return *e;
    if (auto e = StoreInput(edits[1], separator, d)) return *e;
    if (auto e = StoreInput(edits[2], separator, eps)) return *e;
    if (eps < 0) return Expectation::Ending(Outcome::InvalidOp);  // the square root of a negative number
    if (eps == 0) return Expectation::Ending(Outcome::ZeroDivide);
    const bool coaxial = kind == calc::TLineKind::lkCoaxial;
    const long double k = (coaxial ? 60.0L : 120.0L) / std::sqrt(static_cast<long double>(eps));
    const long double numerator = coaxial ? static_cast<long double>(D) : 2.0L * D;
    if (auto failure = RatioLogFailure(numerator, d)) return Expectation::Ending(*failure);
    return Expectation::Value(k * std::log(numerator / d));
}

}  // namespace stress
