#pragma once
// The x87 unit as the soak sees it, read with the unit's own instructions so that the check does
// not lean on the helpers of the code under test.

#include <cstdint>

namespace soak {

inline constexpr std::uint16_t kExceptionFlags = 0x3F;  // invalid, denormal, zero-divide, overflow, underflow, inexact

inline std::uint16_t FpuStatusWord()
{
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=a"(sw) : : "memory");
    return sw;
}

inline std::uint16_t FpuControlWord()
{
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw) : : "memory");
    return cw;
}

// The register stack's top index: 0 when every value pushed has been popped again.
inline int FpuStackTop(std::uint16_t statusWord)
{
    return (statusWord >> 11) & 7;
}

}  // namespace soak
