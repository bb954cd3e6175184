#pragma once
// The thanks and the contact address under the call sign in the corner of the window.

#include <QString>

// One line, no full stop at the end: the address follows the text directly.
QString CreditsText();
