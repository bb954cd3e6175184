#include "field_texts.h"

namespace soak {

namespace {

QString Digits(Dice& dice, int count)
{
    QString digits;
    digits.reserve(count);
    for (int i = 0; i < count; ++i)
        digits += QChar(u'0' + dice.Below(10));
    return digits;
}

// Mostly short numbers so that the same inputs come back often; sometimes wider ones.
QString Number(Dice& dice, QChar separator)
{
    QString number;
    if (dice.OneIn(8))
        number += u'-';
    number += dice.OneIn(3) ? Digits(dice, dice.Between(1, 4)) : QString::number(dice.Between(0, 12));
    if (dice.OneIn(2))
        number += separator + (dice.OneIn(2) ? QString::number(dice.Between(0, 9)) : Digits(dice, dice.Between(1, 5)));
    if (dice.OneIn(6))
        number += QStringLiteral("E") + dice.Pick({QString(), QStringLiteral("-"), QStringLiteral("+")}) +
                  QString::number(dice.Pick({0, 1, 5, 30, 38, 39, 45, 50, 300, 4933, 5000}));
    return number;
}

QString Noise(Dice& dice, int length)
{
    static const QString kAlphabet = QStringLiteral("0123456789,.E-+ e$");
    QString noise;
    noise.reserve(length);
    for (int i = 0; i < length; ++i)
        noise += kAlphabet.at(dice.Below(static_cast<int>(kAlphabet.size())));
    return noise;
}

QString Long(Dice& dice, QChar separator)
{
    const int length = dice.Between(1000, 5000);
    switch (dice.Below(5)) {
    case 0:  // a whole number far beyond any range
        return QStringLiteral("1") + Digits(dice, length);
    case 1:  // a value of ordinary size written with thousands of digits
        return QStringLiteral("4") + separator + Digits(dice, length);
    case 2:  // a tiny value: the digits start after thousands of zeros
        return QStringLiteral("0") + separator + QString(length, u'0') + QStringLiteral("25");
    case 3:
        return Noise(dice, length);
    default:
        return QString(length / 4, u'ж') + QStringLiteral("<b>Ом</b>");
    }
}

}  // namespace

FieldText MakeFieldText(Dice& dice, QChar separator)
{
    const QChar other = separator == u',' ? QChar(u'.') : QChar(u',');
    switch (dice.Weighted({70, 6, 4, 4, 4, 4, 3, 1})) {
    case 0:
        return {Number(dice, separator)};
    case 1:  // the separator the regional settings do not name
        return {Number(dice, other)};
    case 2:
        return {QString()};
    case 3:
        return {dice.Pick({QStringLiteral("<b>x</b>"), QStringLiteral("<b>1</b>"), QStringLiteral("<i>2,5</i>"),
                           QStringLiteral("&lt;1&gt;"), QStringLiteral("<br>"), QStringLiteral("<a href=\"x\">1</a>")})};
    case 4:
        return {dice.Pick({QStringLiteral("ж"), QStringLiteral("один"), QStringLiteral("1,5ж"), QStringLiteral("Ом"),
                           QStringLiteral("Расчет"), QStringLiteral("2,2 Ом")}),
                dice.OneIn(3)};
    case 5:
        return {Noise(dice, dice.Between(1, 12))};
    case 6:  // spaces around a number
        return {dice.Pick({QStringLiteral(" 1"), QStringLiteral("1 "), QStringLiteral(" "), QStringLiteral("1 0")})};
    default:
        return {Long(dice, separator), true};
    }
}

}  // namespace soak
