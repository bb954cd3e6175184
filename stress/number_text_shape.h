#pragma once
// What every text of a single value must look like: at most 21 characters of digits, '-', 'E'
// and the separator; no '+'; the separator only with a digit after it, and no trailing zero
// after it.

#include <algorithm>
#include <string_view>

namespace stress {

// What is wrong with the text, or nullptr when nothing is.
inline const char* ShapeFault(std::string_view text, char separator) {
    if (text.empty() || text.size() > 21) return "empty or longer than 21 characters";
    if (!std::all_of(text.begin(), text.end(),
                     [&](char c) { return (c >= '0' && c <= '9') || c == '-' || c == 'E' || c == separator; }))
        return "a character other than digits, '-', 'E' and the separator";
    const auto at = text.find(separator);
    if (at == std::string_view::npos) return nullptr;
    const auto end = std::min(text.find('E'), text.size());
    if (end <= at + 1) return "a separator without a digit after it";
    if (text[end - 1] == '0') return "a trailing zero after the separator";
    return nullptr;
}

}  // namespace stress
