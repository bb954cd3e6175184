#pragma once
// The caller's side of the floating-point unit, read and set directly with the unit's own
// instructions, so that the checks do not trust the helpers of the code under test.

#include <cstdint>
#include <string>

namespace stress {

// Exception flags in the status word; the same bits mask them in the control word.
inline constexpr std::uint16_t kAllConditions = 0x3F;

// The control word without its reserved bits (bit 6 reads back as one whatever was loaded).
inline constexpr std::uint16_t DefinedBits(std::uint16_t cw) { return cw & 0x1F3F; }

// Control words a caller may hold: the usual one, the trapping one the program starts with,
// a 53-bit precision one and one rounding towards zero.
inline constexpr std::uint16_t kCallerControlWords[] = {0x037F, 0x1332, 0x027F, 0x0F7F};
inline constexpr std::uint16_t kMaskedControlWord = 0x037F;

inline std::uint16_t ControlWord() {
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw) : : "memory");
    return cw;
}

inline std::uint16_t RaisedConditions() {
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=a"(sw) : : "memory");
    return sw & kAllConditions;
}

// fnclex first: loading a control word with an unmasked flag pending would trap.
inline void CleanState(std::uint16_t cw) { asm volatile("fnclex\n\tfldcw %0" : : "m"(cw) : "memory"); }

// "invalid denormal ..." for the flags set in a status word.
inline std::string FlagNames(std::uint16_t raised) {
    static const char* const kNames[] = {"invalid", "denormal", "zero-divide", "overflow", "underflow", "inexact"};
    std::string names;
    for (int bit = 0; bit < 6; ++bit)
        if (raised & (1u << bit)) names += std::string(names.empty() ? "" : " ") + kNames[bit];
    return names;
}

// What the unit looked like right after the call under test.
struct UnitState {
    std::uint16_t controlWord;
    std::uint16_t raised;
};

// Runs f with the caller's control word cw and clean flags. The unit's state is read into
// `after` the moment f returns or throws (before any handler runs), then the masked control word
// and clean flags are put back. An exception from f goes on to the caller.
template <class F>
void RunAsCaller(std::uint16_t cw, UnitState& after, F&& f) {
    struct Restore {
        UnitState& state;
        ~Restore() {
            state = {ControlWord(), RaisedConditions()};
            CleanState(kMaskedControlWord);
        }
    };
    const Restore restore{after};
    CleanState(cw);
    f();
}

}  // namespace stress
