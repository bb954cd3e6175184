#pragma once
// What a screen reader hears of the main window: a name and a short description for every
// control, the role of the window and of the pictures, and the result spoken whenever it is set.

#include <QString>

class QWidget;
class TLabel;

// Gives the window and the pictures their roles. Call before the window is made, so that no
// control is ever seen by a screen reader with another role (Qt keeps the first one it hands out).
void InstallAccessibleRoles();

// Names and describes the window's controls, found by their names under form. The descriptions
// of the dimension fields follow the chosen kind of line from then on.
void DescribeControls(QWidget& form);

// Sets the caption and makes sure a screen reader is told of it, also when the same result
// comes out again: the user pressed the button and waits to hear an answer.
void SetCaptionAnnounced(TLabel& label, const QString& caption);
