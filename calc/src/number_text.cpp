#include "calc/number_text.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>

#include "calc/failures.h"
#include "powers_of_ten.h"
#include "soft_extended.h"
#include "x87.h"

namespace calc {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void RefuseText(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

// The mantissa's digits taken as one whole number while it stays below 2^64; beyond that the
// unit's rounded steps take over (see AccumulateOnTheUnit).
struct WholeMantissa {
    std::uint64_t value = 0;
    bool fits = true;

    void Append(unsigned digit) {
        constexpr std::uint64_t kLimit = UINT64_MAX / 10;  // 1844674407370955161, remainder 5
        if (value < kLimit)  // the usual case: no 19-digit number reaches the limit
            value = value * 10 + digit;
        else if (fits && value == kLimit && digit <= UINT64_MAX % 10)
            value = value * 10 + digit;
        else
            fits = false;
    }
};

// accumulator = accumulator * 10 + digit, each operation rounded to the extended format.
long double AccumulateOnTheUnit(long double accumulator, std::string_view digits) {
    for (const char c : digits) {
        accumulator = x87::Multiply(accumulator, 10.0L);
        accumulator = x87::Add(accumulator, static_cast<long double>(c - '0'));
    }
    return accumulator;
}

std::size_t SkipSpaces(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ') ++i;  // a tab is not a blank here
    return i;
}

// The decimal form of a value: up to 15 significant digits, no trailing zero, value 0.d1d2... * 10^N.
struct DecimalForm {
    bool negative = false;
    char digits[18] = {};
    int count = 0;
    int exponent = 0;  // N
};

int BinaryExponent(long double magnitude) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &magnitude, sizeof bytes);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const int biased = signAndExponent & 0x7FFF;
    if (biased != 0) return biased - 16383;
    return (63 - std::countl_zero(significand)) - 16445;  // subnormal: value = significand * 2^-16445
}

// Steps 2 to 4 of the digits: the estimate N of the decimal exponent, then the magnitude scaled by
// 10^(18 - N) and rounded to a whole number s of 18 digits (one more division by ten when the
// estimate was one too low).
struct EighteenDigits {
    std::uint64_t whole;
    int exponent;
};

int EstimateDecimalExponent(long double magnitude) {
    // 19728 / 65536 approximates log10 2; for single values the estimate is exact or one too low.
    return ((BinaryExponent(magnitude) * 19728) >> 16) + 1;
}

EighteenDigits EighteenDigitsOnTheUnit(long double magnitude) {
    const x87::WorkingEnvironment environment;
    int exponent = EstimateDecimalExponent(magnitude);
    long double scaled = x87::RoundToWhole(ScaleByPowerOfTen(magnitude, 18 - exponent));
    if (scaled >= 1e18L) {
        scaled = x87::RoundToWhole(x87::Divide(scaled, 10.0L));
        ++exponent;
    }
    return {static_cast<std::uint64_t>(x87::StoreInteger(scaled)), exponent};
}

// The same steps exactly in integers for a normal magnitude (every single is one): no flag to clear.
std::optional<EighteenDigits> EighteenDigitsInIntegers(long double magnitude) {
    if (!soft::IsNormal(magnitude)) return std::nullopt;
    int exponent = EstimateDecimalExponent(magnitude);
    const auto scaled = soft::ScaleByPowerOfTen(soft::FromLongDouble(magnitude), 18 - exponent);
    if (!scaled) return std::nullopt;
    auto whole = soft::RoundToWhole(*scaled);
    if (!whole) return std::nullopt;
    if (*whole >= 1'000'000'000'000'000'000u) {
        whole = soft::RoundToWhole(soft::Divide(soft::FromWhole(*whole), soft::FromWhole(10)));
        ++exponent;
    }
    return EighteenDigits{*whole, exponent};
}

DecimalForm ToDecimalForm(long double value) {
    DecimalForm form;
    if (value == 0.0L) return form;  // zero of either sign: no digits, N = 0, positive
    form.negative = value < 0.0L;
    const long double magnitude = form.negative ? -value : value;

    const auto inIntegers = EighteenDigitsInIntegers(magnitude);
    const EighteenDigits s = inIntegers ? *inIntegers : EighteenDigitsOnTheUnit(magnitude);
    int exponent = s.exponent;
    std::uint64_t whole = s.whole;
    char eighteen[18];
    for (int i = 17; i >= 0; --i) {
        eighteen[i] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    }
    // Only a value far outside the single range can come out one digit short; shift it up.
    int first = 0;
    while (first < 17 && eighteen[first] == '0') {
        ++first;
        --exponent;
    }
    const auto digit = [&](int i) { return first + i < 18 ? eighteen[first + i] : '0'; };

    // Round half up to 15 digits on the 18-digit string.
    for (int i = 0; i < 15; ++i) form.digits[i] = digit(i);
    int count = 15;
    if (digit(15) >= '5') {
        int i = 14;
        while (i >= 0 && form.digits[i] == '9') --i;  // each 9 the carry turns to 0 is dropped
        if (i < 0) {
            form.digits[0] = '1';
            count = 1;
            ++exponent;
        } else {
            ++form.digits[i];
            count = i + 1;
        }
    } else {
        while (count > 0 && form.digits[count - 1] == '0') --count;
    }
    form.count = count;
    form.exponent = exponent;
    return form;
}

// The text's parts as read by the rules below: sign, mantissa digits, and the power of ten to scale by.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    WholeMantissa whole;
    std::int64_t scale = 0;  // exponent - number of fraction digits
};

std::string_view ReadDigits(std::string_view text, std::size_t& i, WholeMantissa& whole) {
    const std::size_t start = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) whole.Append(static_cast<unsigned>(text[i] - '0'));
    return text.substr(start, i - start);
}

// Reads the text by the rules of the input fields; false when it is not a number.
bool ReadParts(std::string_view text, char decimalSeparator, NumberParts& parts) {
    std::size_t i = SkipSpaces(text, 0);
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }

    const std::size_t mantissaStart = i;
    parts.integerDigits = ReadDigits(text, i, parts.whole);
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        parts.fractionDigits = ReadDigits(text, i, parts.whole);
    }
    if (i == mantissaStart) return false;  // neither a digit nor the separator

    int exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        // Reading stops after the digit that makes the exponent 500 or more, so that 0..4999 are
        // read whole and a longer exponent leaves digits behind, which refuses the text below.
        while (i < text.size() && IsDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negativeExponent) exponent = -exponent;
    }
    i = SkipSpaces(text, i);
    if (i != text.size()) return false;
    parts.scale = exponent - static_cast<std::int64_t>(parts.fractionDigits.size());
    return true;
}

int ClampedScale(std::int64_t scale) { return scale <= -5120 ? -5120 : static_cast<int>(scale); }

// The value by the unit's own rounded steps, all conditions masked; nothing when the accumulator
// or the scaling goes beyond the extended range. Underflow passes silently.
std::optional<long double> ValueOnTheUnit(const NumberParts& parts) {
    const x87::WorkingEnvironment environment;
    long double value = AccumulateOnTheUnit(0.0L, parts.integerDigits);
    value = AccumulateOnTheUnit(value, parts.fractionDigits);
    value = x87::Barrier(ScaleByPowerOfTen(value, ClampedScale(parts.scale)));
    if ((x87::RaisedConditions() & x87::kOverflow) != 0) return std::nullopt;
    return parts.negative ? -value : value;  // "-0" and "-," give negative zero
}

// The same steps done exactly in integers (see soft_extended.h), for a mantissa below 2^64 and
// a scaling that stays in the normal range: no flag is raised, so none has to be cleared.
std::optional<long double> ValueInIntegers(const NumberParts& parts) {
    if (!parts.whole.fits || parts.scale <= -5120 || parts.scale >= 5120) return std::nullopt;
    if (parts.whole.value == 0) return parts.negative ? -0.0L : 0.0L;
    const auto value = soft::ScaleWholeByPowerOfTen(parts.whole.value, static_cast<int>(parts.scale));
    if (!value) return std::nullopt;
    return parts.negative ? -*value : *value;
}

}  // namespace

long double ParseNumberText(std::string_view text, char decimalSeparator) {
    // Whatever the path, the caller gets no condition back pending, not even one of its own.
    if (x87::RaisedConditions() != 0) x87::ClearConditions();
    NumberParts parts;
    if (!ReadParts(text, decimalSeparator, parts)) RefuseText(text);
    if (const auto value = ValueInIntegers(parts)) return *value;
    const auto value = ValueOnTheUnit(parts);
    if (!value) RefuseText(text);
    return *value;
}

std::string FormatNumberText(long double value, char decimalSeparator) {
    const DecimalForm form = ToDecimalForm(value);
    if (form.count == 0) return "0";

    char text[32];  // at most sign, 15 digits, separator, "E-" and a five-digit exponent
    int length = 0;
    const auto put = [&](char c) { text[length++] = c; };
    const auto putDigits = [&](int from, int to) {
        for (int i = from; i < to; ++i) put(form.digits[i]);
    };
    if (form.negative) put('-');
    const int n = form.exponent;
    if (n >= 1 && n <= 15) {
        putDigits(0, std::min(n, form.count));
        for (int i = form.count; i < n; ++i) put('0');
        if (form.count > n) {
            put(decimalSeparator);
            putDigits(n, form.count);
        }
    } else if (n >= -3 && n <= 0) {
        put('0');
        put(decimalSeparator);
        for (int i = n; i < 0; ++i) put('0');
        putDigits(0, form.count);
    } else {
        put(form.digits[0]);
        if (form.count > 1) {
            put(decimalSeparator);
            putDigits(1, form.count);
        }
        put('E');
        int power = n - 1;
        if (power < 0) {
            put('-');
            power = -power;
        }
        char reversed[8];
        int count = 0;
        do {
            reversed[count++] = static_cast<char>('0' + power % 10);
            power /= 10;
        } while (power != 0);
        while (count > 0) put(reversed[--count]);
    }
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace calc
