#pragma once
// The texts a user puts into a number field: numbers with either decimal separator, empty
// fields, markup, Cyrillic, noise, and now and then thousands of characters at once.

#include "dice.h"

#include <QChar>
#include <QString>

namespace soak {

struct FieldText {
    QString text;
    bool pasted = false;  // put in through the clipboard at once rather than key by key
};

FieldText MakeFieldText(Dice& dice, QChar separator);

}  // namespace soak
