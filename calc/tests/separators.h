#pragma once
// The tables are written with the decimal comma; the same rows must hold with the full stop.

#include <algorithm>
#include <string>
#include <string_view>

namespace calc::testing {

inline std::string WithSeparator(std::string_view commaText, char separator) {
    std::string text(commaText);
    std::replace(text.begin(), text.end(), ',', separator);
    return text;
}

inline constexpr char kSeparators[] = {',', '.'};

}  // namespace calc::testing
