#pragma once
// The measured layout of the plain message dialog: everything in it follows from the dialog
// font's base units, the text and the screen width.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

// number × numerator ÷ denominator, rounded to the nearest integer with halves upward, without
// intermediate overflow. The denominator must be positive.
int MulDiv(int number, int numerator, int denominator);

// The font of message dialogs: the desktop's message font where the platform names one,
// otherwise the application font.
QFont MessageFont();

struct MessageLayout {
    QSize client;  // the dialog's inside
    QRect text;    // the label, at the margins
    QRect button;  // the "OK" button, centred below the text
};

// Lays out `text` in `font` for a screen `screenWidth` pixels wide: the text wraps at words
// within half the screen width.
MessageLayout LayOutMessage(const QFont& font, int screenWidth, const QString& text);
