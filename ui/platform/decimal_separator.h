#pragma once
// The rule that turns the regional decimal symbol into the one character the number texts use.

#include <QString>

// The symbol itself when it is exactly one ASCII character, otherwise the full stop: the
// number conversions work on bytes and need a separator of exactly one of them.
char DecimalSeparatorOf(const QString& decimalSymbol);
