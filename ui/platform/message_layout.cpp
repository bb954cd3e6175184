#include "platform/message_layout.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>
#include <cstdint>

int MulDiv(int number, int numerator, int denominator)
{
    Q_ASSERT(denominator > 0);
    // floor((2·a·b + c) / (2·c)) is a·b/c rounded to nearest with halves upward.
    const std::int64_t twice = 2 * std::int64_t{number} * numerator + denominator;
    const std::int64_t divisor = 2 * std::int64_t{denominator};
    std::int64_t quotient = twice / divisor;
    if (twice % divisor != 0 && twice < 0)
        --quotient;
    return static_cast<int>(quotient);
}

QFont MessageFont()
{
    // QApplication fills its per-class fonts from the platform theme; its message box font is
    // the desktop's message font. Without a theme entry this is the application font.
    return QApplication::font("QMessageBox");
}

namespace {

// The letters whose average width and height are the dialog's base units.
constexpr char kUnitLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kUnitLetterCount = sizeof kUnitLetters - 1;

// Every measure of the dialog, in base units: a × unit ÷ b.
struct Measure {
    int a, b;
};
constexpr Measure kHorizontalMargin{8, 4};    // × X
constexpr Measure kVerticalMargin{8, 8};      // × Y
constexpr Measure kTextToButton{10, 8};       // × Y
constexpr Measure kButtonWidth{50, 4};        // × X
constexpr Measure kButtonHeight{14, 8};       // × Y
constexpr int kButtonCaptionPadding = 8;      // beside the caption when it is wider than kButtonWidth

int Scaled(Measure m, int unit)
{
    return MulDiv(m.a, unit, m.b);
}

// Tall enough never to cut the measured text short.
constexpr int kUnboundedHeight = 1 << 20;

}  // namespace

MessageLayout LayOutMessage(const QFont& font, int screenWidth, const QString& text)
{
    const QFontMetrics metrics(font);
    const QString letters = QString::fromLatin1(kUnitLetters);
    const int unitX = metrics.horizontalAdvance(letters) / kUnitLetterCount;
    const int unitY = metrics.height();

    const int horizontalMargin = Scaled(kHorizontalMargin, unitX);
    const int verticalMargin = Scaled(kVerticalMargin, unitY);
    const int textToButton = Scaled(kTextToButton, unitY);
    const int buttonWidth = std::max(Scaled(kButtonWidth, unitX),
                                     metrics.horizontalAdvance(QStringLiteral("OK")) + kButtonCaptionPadding);
    const int buttonHeight = Scaled(kButtonHeight, unitY);

    // A single word wider than the box is not broken, so the text may come out wider.
    const QRect textBounds = metrics.boundingRect(QRect(0, 0, screenWidth / 2, kUnboundedHeight),
                                                  Qt::TextWordWrap | Qt::TextExpandTabs, text);
    const int textWidth = textBounds.width();
    const int textHeight = textBounds.height();

    MessageLayout layout;
    layout.client = QSize(std::max(textWidth, buttonWidth) + 2 * horizontalMargin,
                          textHeight + textToButton + buttonHeight + 2 * verticalMargin);
    layout.text = QRect(horizontalMargin, verticalMargin, textWidth, textHeight);
    layout.button = QRect((layout.client.width() - buttonWidth) / 2, verticalMargin + textHeight + textToButton,
                          buttonWidth, buttonHeight);
    return layout;
}
