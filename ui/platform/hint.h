#pragma once
// The program's hint: a short text shown in a small box below the pointer after it has rested
// on a widget for a moment, and gone again a little later or at the user's next action.

#include <QString>

class QLabel;
class QWidget;

// How long the pointer rests before the hint shows, and how long the hint then stays.
inline constexpr int kHintPauseMs = 500;
inline constexpr int kHintHidePauseMs = 2500;

// Gives `widget` a hint with this text (installing again replaces the text). The hint belongs
// to the widget and ends with it.
void InstallHint(QWidget* widget, const QString& text);

// Hides any hint now shown or about to be shown, as a key press would.
void HideHint();

// The hint box now on the screen, or nullptr.
const QLabel* VisibleHint();
