// Any bytes as the text of an input field. The first byte picks the decimal separator (even: the
// comma, odd: the full stop) and the caller's control word ((byte / 2) % 4); the rest is the text.
//
// The text must end in a value or in EConvertError quoting the whole text, never in another
// exception; whether it is accepted, and the value, must agree with an independent reading of the
// grammar (number_text_model.h) and glibc's strtold; the caller's control word must come back
// unchanged with no flag raised.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/failures.h"
#include "calc/number_text.h"
#include "fuzz_check.h"
#include "number_text_model.h"
#include "x87_probe.h"

namespace {

constexpr char kSeparators[] = {',', '.'};

void CheckValue(const stress::NumberModel& model, long double value, std::string_view text) {
    using stress::Check;
    Check(std::isfinite(value), "an accepted text gave a value that is not finite", text);
    if (model.zero) {
        Check(value == 0.0L && std::signbit(value) == model.negative, "a zero text gave another value", text);
        return;
    }
    Check(std::signbit(value) == model.negative, "the value has the wrong sign", text);
    const std::string canonical = stress::CanonicalText(model);
    const long double nearest = std::strtold(canonical.c_str(), nullptr);
    if (model.exact) {
        Check(value == nearest, "a short text did not give the nearest extended value", text, canonical);
        return;
    }
    // Longer texts go through rounded steps; away from the ends of the range they stay very close.
    const std::int64_t order = static_cast<std::int64_t>(model.digits.size()) + model.scale;
    if (order >= -4900 && order <= 4931)
        Check(std::fabs(value - nearest) <= std::fabs(nearest) * 1e-14L, "the value is far from the text's number",
              text, canonical);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using stress::Check;
    using stress::Verdict;
    if (size == 0) return 0;
    const char separator = kSeparators[data[0] % 2];
    const std::uint16_t callers = stress::kCallerControlWords[(data[0] / 2) % 4];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const stress::NumberModel model = stress::ReadNumberModel(text, separator);
    stress::UnitState after{};
    long double value = 0.0L;
    bool accepted = false;
    try {
        stress::RunAsCaller(callers, after, [&] { value = calc::ParseNumberText(text, separator); });
        accepted = true;
    } catch (const calc::EConvertError& e) {
        const std::string expected = "'" + std::string(text) + "' is not a valid floating point value";
        Check(e.Message() == expected, "the refusal does not quote the whole text", text, e.Message());
    } catch (const std::exception& e) {
        stress::Fail("an exception other than EConvertError", text, e.what());
    } catch (...) {
        stress::Fail("an exception of no known class", text);
    }

    Check(stress::DefinedBits(after.controlWord) == stress::DefinedBits(callers),
          "the caller's control word was not given back", text);
    if (after.raised != 0) stress::Fail("flags left raised: " + stress::FlagNames(after.raised), text);
    if (model.verdict == Verdict::MustAccept) Check(accepted, "a well-formed text was refused", text);
    if (model.verdict == Verdict::MustRefuse) Check(!accepted, "a text that is not a number was accepted", text);
    if (accepted) CheckValue(model, value, text);
    return 0;
}
