// Any bytes as one press of the calculate button. The first byte picks the line kind (byte % 3),
// the decimal separator ((byte / 3) % 2: the comma, then the full stop) and the caller's control
// word ((byte / 6) % 4); the rest holds the texts of Edit1 to Edit4, separated by line feeds (the
// fourth takes whatever is left, line feeds included; missing ones are empty).
//
// The calculation must end in exactly the outcome that impedance_model.h works out: a result text
// ending in the unit, the refusal (single wire only), or one failure class with its exact message;
// the caller's control word must come back unchanged with no flag raised.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/failures.h"
#include "calc/impedance.h"
#include "calc/number_text.h"
#include "fuzz_check.h"
#include "impedance_model.h"
#include "x87_probe.h"

namespace {

using stress::Check;
using stress::Outcome;

constexpr calc::TLineKind kKinds[] = {calc::TLineKind::lkCoaxial, calc::TLineKind::lkSymmetric,
                                      calc::TLineKind::lkSingleWire};
constexpr char kSeparators[] = {',', '.'};
constexpr std::string_view kOutcomeNames[] = {"a result",   "the refusal", "EConvertError",
                                              "EInvalidOp", "EZeroDivide", "EOverflow"};

std::array<std::string_view, 4> SplitEdits(std::string_view rest) {
    std::array<std::string_view, 4> edits;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto end = rest.find('\n');
        edits[i] = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    edits[3] = rest;
    return edits;
}

// The result text is the number and the unit; the number must be within a few units of the
// single's last place of the formula's value.
void CheckResult(const std::string& result, char separator, long double z, std::string_view input) {
    const std::string_view suffix = calc::kOhmSuffix;
    Check(result.size() > suffix.size() && result.ends_with(suffix), "the result text does not end in the unit", input,
          result);
    const std::string_view number(result.data(), result.size() - suffix.size());
    long double shown = 0.0L;
    try {
        shown = calc::ParseNumberText(number, separator);
    } catch (const calc::EConvertError&) {
        stress::Fail("the number of the result text cannot be read back", input, result);
    }
    const float expected = static_cast<float>(z);
    Check(std::fabs(shown - expected) <= std::fabs(static_cast<long double>(expected)) * 0x1p-20L,
          "the result is far from the formula's value", input, result);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const calc::TLineKind kind = kKinds[data[0] % 3];
    const char separator = kSeparators[(data[0] / 3) % 2];
    const std::uint16_t callers = stress::kCallerControlWords[(data[0] / 6) % 4];
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto edits = SplitEdits(input.substr(1));

    const stress::Expectation expected = stress::ExpectedOutcome(kind, edits, separator);
    stress::UnitState after{};
    std::optional<std::string> result;
    Outcome outcome = Outcome::Result;
    std::string message;
    try {
        stress::RunAsCaller(callers, after, [&] {
            result = calc::CalculateImpedance(kind, edits[0], edits[1], edits[2], edits[3], separator);
        });
        outcome = result ? Outcome::Result : Outcome::Refusal;
    } catch (const calc::EConvertError& e) {
        outcome = Outcome::ConvertError;
        message = e.Message();
    } catch (const calc::EInvalidOp& e) {
        outcome = Outcome::InvalidOp;
        message = e.Message();
    } catch (const calc::EZeroDivide& e) {
        outcome = Outcome::ZeroDivide;
        message = e.Message();
    } catch (const calc::EOverflow& e) {
        outcome = Outcome::Overflow;
        message = e.Message();
    } catch (const std::exception& e) {
        stress::Fail("an exception of another class", input, e.what());
    } catch (...) {
        stress::Fail("an exception of no known class", input);
    }

    Check(stress::DefinedBits(after.controlWord) == stress::DefinedBits(callers),
          "the caller's control word was not given back", input);
    if (after.raised != 0) stress::Fail("flags left raised: " + stress::FlagNames(after.raised), input);
    if (outcome != expected.outcome)
        stress::Fail(std::string("ended in ") + std::string(kOutcomeNames[static_cast<int>(outcome)]) + ", expected " +
                         std::string(kOutcomeNames[static_cast<int>(expected.outcome)]),
                     input, message);
    switch (outcome) {
    case Outcome::Result:
        CheckResult(*result, separator, expected.z, input);
        break;
    case Outcome::Refusal:
        break;
    case Outcome::ConvertError:
        Check(message == "'" + std::string(expected.refusedText) + "' is not a valid floating point value",
              "the conversion failure does not quote the first bad field", input, message);
        break;
    case Outcome::InvalidOp:
        Check(message == "Invalid floating point operation", "wrong message for EInvalidOp", input, message);
        break;
    case Outcome::ZeroDivide:
        Check(message == "Floating point division by zero", "wrong message for EZeroDivide", input, message);
        break;
    case Outcome::Overflow:
        Check(message == "Floating point overflow", "wrong message for EOverflow", input, message);
        break;
    }
    return 0;
}
