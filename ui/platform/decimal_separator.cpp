/*
 * Passes a lone ASCII symbol other than NUL through as a byte; anything else yields '.'.
 */
#include "platform/decimal_separator.h"

char DecimalSeparatorOf(const QString& decimalSymbol)
{
    if (decimalSymbol.size() == 1) {
        const char16_t code = decimalSymbol.front().unicode();
        if (code > 0 && code < 0x80)
            return static_cast<char>(code);
    }
    return '.';
}
