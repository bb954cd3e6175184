#pragma once
// What must hold of the main window between any two user actions, whatever the actions were.

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class TForm1;

namespace soak {

enum class Kind { Coaxial, Symmetric, SingleWire };

// The kind of line the radio buttons name; nothing when not exactly one is checked.
std::optional<Kind> CheckedKind(const TForm1& form);

// A result as Label7 shows it: a number written with `separator`, then "  Ом".
bool IsResultText(const QString& text, QChar separator);

// The breaches of the window's invariants, none when all hold:
//  - exactly one radio button checked, and the window in that kind's configuration (enabled
//    fields and labels, formula, one picture);
//  - Label7 empty or a result;
//  - no dialog open or left behind;
//  - the keyboard focus on an enabled control of the window.
QStringList WindowProblems(const TForm1& form, QChar separator);

// The floating-point unit between actions: no exception flag raised, the register stack empty
// and the control word the one the program started with.
QStringList FpuProblems(std::uint16_t startControlWord);

}  // namespace soak
