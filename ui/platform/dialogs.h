#pragma once
// The two ways the program speaks outside its window: the error box and the plain message dialog.

#include <QString>

// A message that ends in a character above "." gets a full stop; one ending in "." or in any
// punctuation below it, and the empty message, stay as they are.
QString WithFullStop(const QString& message);

// The error box: WithFullStop(message) as plain text, the application title as caption, the
// critical icon and one OK button; application-modal, returns when closed.
void ShowErrorBox(const QString& message);

// The plain message dialog: the text unchanged and one "OK" button, laid out for this text;
// application-modal, returns when closed by the button, Enter, Esc or the close box.
void ShowMessage(const QString& text);
