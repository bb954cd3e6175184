#pragma once
// The characteristic impedance of the three kinds of line.

#include <optional>
#include <string>
#include <string_view>

namespace calc {

enum class TLineKind { lkCoaxial, lkSymmetric, lkSingleWire };

// What follows the number in the result text: two spaces and "Ом".
inline constexpr std::string_view kOhmSuffix = "  \u041E\u043C";

// The result text (the number and kOhmSuffix), or std::nullopt when a single wire gives a
// negative impedance (the wire would have to hang below the ground). Each text is read only when
// the kind's formula needs it, in the order D, d, eps (or D, H); the first failing step throws
// EConvertError, EInvalidOp, EZeroDivide or EOverflow and nothing after it runs.
std::optional<std::string> CalculateImpedance(TLineKind kind, std::string_view edit1, std::string_view edit2,
                                              std::string_view edit3, std::string_view edit4,
                                              char decimalSeparator);

}  // namespace calc
