#pragma once
// Builds the window's controls from its stored description. Building sets captions, places,
// fonts, colours and initial states only: no signal is connected yet, so no handler can run.

#include "form_layout.h"

#include <QFont>
#include <QString>

#include <vector>

class QWidget;

// The font a row asks for, made explicit in pixels so it does not depend on the desktop.
QFont MakeFont(const form_layout::FontChoice& choice);

// A text of the description (UTF-8) as Qt text.
QString FromUtf8(std::string_view utf8);

// Creates the controls of kControls in order, as children of form and of their frames, each
// named after its row. Returns them in the order they were created.
std::vector<QWidget*> BuildControls(QWidget& form);

// The windowed controls in tab order, depth first: each parent's controls by their tab order,
// a frame followed at once by its own controls.
std::vector<QWidget*> WindowedControlsInTabOrder(const QWidget& form);
