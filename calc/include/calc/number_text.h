#pragma once
// Reading a field's text as a number and writing a number as text, with the user's decimal separator.

#include <string>
#include <string_view>

namespace calc {

// The extended value the text denotes. Throws EConvertError with the message
// "'<text>' is not a valid floating point value" when the text is not a number or its value
// lies beyond the extended range. Works with every floating-point condition masked, in 64-bit
// precision rounding to nearest, and leaves the caller's control word in place with no flag set.
long double ParseNumberText(std::string_view text, char decimalSeparator);

// The general format with 15 significant digits: fixed notation from 1E-4 up to 1E15, scientific
// notation outside ("1,40129846432482E-45"). The value must be finite.
std::string FormatNumberText(long double value, char decimalSeparator);

}  // namespace calc
