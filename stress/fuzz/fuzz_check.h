#pragma once
// Reporting a broken promise from inside a fuzz target: the message, the text involved, then
// abort() so that libFuzzer keeps the input as a crash.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace stress {

// The text with every byte outside printable ASCII written as \xHH.
inline void PrintEscaped(std::string_view text) {
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02X", c);
    }
}

[[noreturn]] inline void Fail(std::string_view what, std::string_view text, std::string_view detail = {}) {
    std::fprintf(stderr, "\n*** %.*s\n    text: \"", static_cast<int>(what.size()), what.data());
    PrintEscaped(text);
    std::fputs("\"\n", stderr);
    if (!detail.empty()) {
        std::fputs("    detail: \"", stderr);
        PrintEscaped(detail);
        std::fputs("\"\n", stderr);
    }
    std::abort();
}

inline void Check(bool holds, std::string_view what, std::string_view text, std::string_view detail = {}) {
    if (!holds) Fail(what, text, detail);
}

}  // namespace stress
