#pragma once
// Test helpers around the caller's floating-point state.

#include <cstdint>

#include "x87.h"

namespace calc::testing {

// Runs the test body with a chosen caller's control word and restores the usual one afterwards.
class CallerControlWord {
public:
    explicit CallerControlWord(std::uint16_t cw) : saved_(x87::ControlWord()) {
        x87::ClearConditions();
        x87::LoadControlWord(cw);
    }
    ~CallerControlWord() {
        x87::ClearConditions();
        x87::LoadControlWord(saved_);
    }

private:
    std::uint16_t saved_;
};

// Invalid, zero divide and overflow trapped, 64-bit precision, to nearest.
inline constexpr std::uint16_t kTrappingControlWord = 0x1332;
// Everything masked but only a 53-bit significand.
inline constexpr std::uint16_t kDoublePrecisionControlWord = 0x027F;

// The control word without its reserved bits (bit 6 reads back as one whatever was loaded).
inline std::uint16_t DefinedBits(std::uint16_t cw) { return cw & 0x1F3F; }

}  // namespace calc::testing
