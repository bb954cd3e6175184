#pragma once
// The input fields' number grammar read a second time, independently of the code under test:
// spaces (code 32 only), one optional sign, digits with at most one decimal separator, an optional
// exponent, spaces, the end. The model says whether a text must be accepted, must be refused, or
// lies so near the edge of the extended range that either answer is right.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace stress {

enum class Verdict { MustRefuse, MustAccept, EitherWay };

struct NumberModel {
    Verdict verdict = Verdict::MustRefuse;
    bool negative = false;
    std::string digits;      // the mantissa's digits from the first non-zero one on; empty for zero
    std::int64_t scale = 0;  // the value is digits * 10^scale
    bool zero = false;       // the text must read as zero (of the text's sign)
    // Up to 19 significant digits and a scale within +-27: the result must be the nearest value.
    bool exact = false;
};

inline NumberModel ReadNumberModel(std::string_view text, char separator) {
    NumberModel model;
    std::size_t i = 0;
    const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    const auto skipSpaces = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };

    skipSpaces();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) model.negative = text[i++] == '-';
    const std::size_t mantissaStart = i;
    std::size_t fractionDigits = 0;
    for (; isDigit(i); ++i)
        if (!model.digits.empty() || text[i] != '0') model.digits += text[i];
    if (i < text.size() && text[i] == separator) {
        for (++i; isDigit(i); ++i, ++fractionDigits)
            if (!model.digits.empty() || text[i] != '0') model.digits += text[i];
    }
    if (i == mantissaStart) return model;

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        // Digits are read until the exponent reaches 500; any left over make the text wrong.
        for (; isDigit(i) && exponent < 500; ++i) exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    skipSpaces();
    if (i != text.size()) return model;

    model.scale = exponent - static_cast<std::int64_t>(fractionDigits);
    const auto length = static_cast<std::int64_t>(model.digits.size());
    const std::int64_t order = length + model.scale;  // the value lies in [10^(order-1), 10^order)
    // The largest extended value is about 1.19E4932: a mantissa of 4933 digits overflows while it is
    // read, a value of 10^4933 or more when it is scaled.
    // Scaling by 10^-5120 or less gives zero outright, whatever the mantissa.
    model.zero = length == 0 || (length < 4933 && model.scale <= -5120);
    if (model.zero)
        model.verdict = Verdict::MustAccept;
    else if (length >= 4933 || order > 4933)
        model.verdict = Verdict::MustRefuse;
    else if (length <= 4900 && order <= 4931)
        model.verdict = Verdict::MustAccept;
    else
        model.verdict = Verdict::EitherWay;
    model.exact = !model.zero && length <= 19 && model.scale >= -27 && model.scale <= 27;
    return model;
}

// The model's number in a form strtold reads in any C locale.
inline std::string CanonicalText(const NumberModel& model) {
    std::string text = model.negative ? "-" : "";
    text += model.digits.empty() ? "0" : model.digits;
    text += 'e';
    text += std::to_string(model.scale);
    return text;
}

}  // namespace stress
