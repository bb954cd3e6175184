#pragma once
// The x87 floating-point unit as the calculation uses it: its control word, its exception flags,
// and one wrapper per rounded operation. Every operation goes through an optimisation barrier, so
// that each step really runs at run time, in the written order, rounds once to the extended format
// and raises its flags before the next flag check; the compiler can neither fold it nor move it.

#include <cfloat>
#include <cstdint>

#if !defined(__x86_64__) && !defined(__i386__)
#error "The numeric core needs the x87 floating-point unit (x86 or x86-64)."
#endif
static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit extended format (64-bit significand)");

namespace calc::x87 {

// Status and mask bits shared by the status word and the control word.
inline constexpr std::uint16_t kInvalid = 0x01;
inline constexpr std::uint16_t kDenormal = 0x02;
inline constexpr std::uint16_t kZeroDivide = 0x04;
inline constexpr std::uint16_t kOverflow = 0x08;
inline constexpr std::uint16_t kUnderflow = 0x10;
inline constexpr std::uint16_t kInexact = 0x20;
inline constexpr std::uint16_t kAllConditions = 0x3F;

// Every condition masked, 64-bit significand, round to nearest (ties to even). Trapped conditions
// are emulated by checking the flags after each step instead of by processor traps.
inline constexpr std::uint16_t kWorkingControlWord = 0x037F;

inline std::uint16_t ControlWord() {
    std::uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw) : : "memory");
    return cw;
}

inline void LoadControlWord(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw) : "memory"); }

inline std::uint16_t RaisedConditions() {
    std::uint16_t sw;
    asm volatile("fnstsw %0" : "=a"(sw) : : "memory");
    return sw & kAllConditions;
}

inline void ClearConditions() { asm volatile("fnclex" : : : "memory"); }

// Holds a value in an x87 register behind a barrier the optimiser cannot see through.
inline long double Barrier(long double x) {
    asm volatile("" : "+t"(x));
    return x;
}

inline long double Add(long double a, long double b) { return Barrier(Barrier(a) + Barrier(b)); }
inline long double Multiply(long double a, long double b) { return Barrier(Barrier(a) * Barrier(b)); }
inline long double Divide(long double a, long double b) { return Barrier(Barrier(a) / Barrier(b)); }

inline long double SquareRoot(long double x) {
    asm volatile("fsqrt" : "+t"(x));
    return x;
}

// ln x = ln 2 * log2 x, with the unit's own logarithm instruction.
inline long double NaturalLog(long double x) {
    long double ln2;
    asm volatile("fldln2" : "=t"(ln2));
    long double result;
    asm volatile("fyl2x" : "=t"(result) : "0"(x), "u"(ln2) : "st(1)");  // st(1) * log2(st(0)), popped
    return result;
}

// Rounds to a whole number in the current rounding mode (to nearest, ties to even).
inline long double RoundToWhole(long double x) {
    asm volatile("frndint" : "+t"(x));
    return x;
}

// A whole-numbered value as a 64-bit integer, rounded in the current mode: no switch of the
// control word to truncation as a C++ conversion would make.
inline std::int64_t StoreInteger(long double wholeValue) {
    std::int64_t stored;
    asm volatile("fistpll %0" : "=m"(stored) : "t"(wholeValue) : "st");
    return stored;
}

// The 32-bit store: one rounding from extended to single. Too large raises overflow; too small
// gives a subnormal or zero with only the masked underflow flag.
inline float StoreSingle(long double x) {
    volatile float stored = static_cast<float>(Barrier(x));
    return stored;
}

// Sets the working control word with clear flags for its lifetime; on leaving, whether normally
// or by a failure, clears the flags again and gives the caller back its own control word.
class WorkingEnvironment {
public:
    // Clearing and loading are slow instructions; each is skipped when it would change nothing.
    WorkingEnvironment() : callers_(ControlWord()) {
        if (RaisedConditions() != 0) ClearConditions();
        if (callers_ != kWorkingControlWord) LoadControlWord(kWorkingControlWord);
    }
    ~WorkingEnvironment() {
        if (RaisedConditions() != 0) ClearConditions();
        if (callers_ != kWorkingControlWord) LoadControlWord(callers_);
    }
    WorkingEnvironment(const WorkingEnvironment&) = delete;
    WorkingEnvironment& operator=(const WorkingEnvironment&) = delete;

private:
    std::uint16_t callers_;
};

}  // namespace calc::x87
