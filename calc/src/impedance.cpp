#include "calc/impedance.h"

#include "calc/failures.h"
#include "calc/number_text.h"
#include "x87.h"

namespace calc {
namespace {

// A trapped condition ends the calculation at the step that raised it. The unit is made clean
// before the failure is thrown, so the next calculation starts from the same state as the first.
long double Checked(long double result) {
    const std::uint16_t raised = x87::RaisedConditions();
    if ((raised & (x87::kInvalid | x87::kZeroDivide | x87::kOverflow)) == 0) return result;
    x87::ClearConditions();
    if (raised & x87::kInvalid) throw EInvalidOp();
    if (raised & x87::kZeroDivide) throw EZeroDivide();
    throw EOverflow();
}

long double Divide(long double a, long double b) { return Checked(x87::Divide(a, b)); }
long double Multiply(long double a, long double b) { return Checked(x87::Multiply(a, b)); }
long double SquareRoot(long double x) { return Checked(x87::SquareRoot(x)); }
long double NaturalLog(long double x) { return Checked(x87::NaturalLog(x)); }
float StoreSingle(long double x) { return static_cast<float>(Checked(x87::StoreSingle(x))); }

float ReadInput(std::string_view text, char separator) { return StoreSingle(ParseNumberText(text, separator)); }

// Z = (60 / sqrt(eps)) * ln(D / d)
float Coaxial(std::string_view editD, std::string_view editSmallD, std::string_view editEps, char separator) {
    const float D = ReadInput(editD, separator);
    const float d = ReadInput(editSmallD, separator);
    const float eps = ReadInput(editEps, separator);
    const long double k = Divide(60.0L, SquareRoot(eps));  // invalid for eps < 0, division by zero for eps = 0
    const long double q = Divide(D, d);
    return StoreSingle(Multiply(k, NaturalLog(q)));
}

// Z = (120 / sqrt(eps)) * ln(2 * D / d)
float Symmetric(std::string_view editD, std::string_view editSmallD, std::string_view editEps, char separator) {
    const float D = ReadInput(editD, separator);
    const float d = ReadInput(editSmallD, separator);
    const float eps = ReadInput(editEps, separator);
    const long double k = Divide(120.0L, SquareRoot(eps));
    const long double q = Divide(Multiply(2.0L, D), d);
    return StoreSingle(Multiply(k, NaturalLog(q)));
}

// Z = 60 * ln(4 * H / D), H and D taken as entered.
float SingleWire(std::string_view editD, std::string_view editH, char separator) {
    const float D = ReadInput(editD, separator);
    const float H = ReadInput(editH, separator);
    const long double q = Divide(Multiply(4.0L, H), D);
    return StoreSingle(Multiply(NaturalLog(q), 60.0L));
}

}  // namespace

std::optional<std::string> CalculateImpedance(TLineKind kind, std::string_view edit1, std::string_view edit2,
                                              std::string_view edit3, std::string_view edit4,
                                              char decimalSeparator) {
    const x87::WorkingEnvironment environment;
    float z = 0.0f;
    switch (kind) {
    case TLineKind::lkCoaxial:
        z = Coaxial(edit1, edit2, edit3, decimalSeparator);
        break;
    case TLineKind::lkSymmetric:
        z = Symmetric(edit1, edit2, edit3, decimalSeparator);
        break;
    case TLineKind::lkSingleWire:
        z = SingleWire(edit1, edit4, decimalSeparator);
        if (z < 0.0f) return std::nullopt;  // q < 1: the wire would lie below the ground; -0 passes
        break;
    }
    std::string text = FormatNumberText(z, decimalSeparator);
    text += kOhmSuffix;
    return text;
}

}  // namespace calc
