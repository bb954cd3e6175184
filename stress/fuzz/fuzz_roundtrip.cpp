// Four bytes as the bit pattern of a single (little-endian); a fifth byte, when present, picks the
// caller's control word. Non-finite patterns are skipped: they never reach the result label.
//
// Under both separators the text of the value must read back, rounded to single, as the same
// value (the sign of zero aside); it has at most 21 characters, no '+', no trailing zero after the
// separator, and differs between the two separators only in the separator. Neither conversion may
// change the caller's control word or leave a flag raised.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/failures.h"
#include "calc/number_text.h"
#include "fuzz_check.h"
#include "number_text_shape.h"
#include "x87_probe.h"

namespace {

using stress::Check;

void CheckUnit(const stress::UnitState& after, std::uint16_t callers, const char* step, std::string_view text) {
    if (stress::DefinedBits(after.controlWord) != stress::DefinedBits(callers))
        stress::Fail(std::string(step) + " changed the caller's control word", text);
    if (after.raised != 0)
        stress::Fail(std::string(step) + " left flags raised: " + stress::FlagNames(after.raised), text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    std::uint32_t bits;
    std::memcpy(&bits, data, sizeof bits);
    const float value = std::bit_cast<float>(bits);
    if (!std::isfinite(value)) return 0;
    const std::uint16_t callers = stress::kCallerControlWords[size > 4 ? data[4] % 4 : 0];

    char pattern[16];
    std::snprintf(pattern, sizeof pattern, "0x%08X", bits);
    std::string texts[2];
    const char separators[] = {',', '.'};
    for (int s = 0; s < 2; ++s) {
        const char separator = separators[s];
        std::string& text = texts[s];
        stress::UnitState after{};
        // Widened here, by the caller: loading a subnormal single raises the denormal flag.
        const long double wide = value;
        stress::RunAsCaller(callers, after, [&] { text = calc::FormatNumberText(wide, separator); });
        CheckUnit(after, callers, "FormatNumberText", pattern);
        if (const char* fault = stress::ShapeFault(text, separator)) stress::Fail(fault, pattern, text);

        long double back = 0.0L;
        try {
            stress::RunAsCaller(callers, after, [&] { back = calc::ParseNumberText(text, separator); });
        } catch (const calc::EConvertError&) {
            stress::Fail("the written text is refused when read back", pattern, text);
        }
        CheckUnit(after, callers, "ParseNumberText", text);
        const float single = static_cast<float>(back);
        Check(single == value, "the text does not read back as the same single", pattern, text);  // 0 == -0
    }
    std::string swapped = texts[0];
    std::replace(swapped.begin(), swapped.end(), ',', '.');
    Check(swapped == texts[1], "the two separators give different texts", texts[0], texts[1]);
    return 0;
}
