#pragma once
// The user in front of the window: one random action at a time, each checked for what it alone
// must do (a typed text is in its field, a chosen material fills the permittivity, a calculation
// ends in a result or one dialog, ...). What must hold after every action is window_invariants.

#include "calculation_oracle.h"
#include "dialog_closer.h"
#include "dice.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;
class TForm1;

namespace soak {

class SoakUser {
public:
    SoakUser(Dice& dice, DialogCloser& closer, QChar separator);

    // Does one thing to the window and says what; appends what went wrong to `problems`.
    QString Act(TForm1& form, QStringList& problems);

    // The last action closed the window (the exit button, Enter or space on it, the close box).
    bool ClosedWindow() const { return closed_; }

    const CalculationOracle& Oracle() const { return oracle_; }

private:
    QString TypeIntoField(TForm1& form, QStringList& problems);
    QString ClickDisabledField(TForm1& form, QStringList& problems);
    QString KeyOnFocus(TForm1& form, QStringList& problems);
    QString Calculate(TForm1& form, QStringList& problems);
    QString ClickRadioButton(TForm1& form, QStringList& problems);
    QString ArrowsInGroup(TForm1& form, QStringList& problems);
    QString ClickMaterial(TForm1& form, QStringList& problems);
    QString KeysInList(TForm1& form, QStringList& problems);
    QString Tab(TForm1& form, QStringList& problems);
    QString Credits(TForm1& form, QStringList& problems);
    QString MoveMouse(TForm1& form, QStringList& problems);
    QString Exit(TForm1& form, QStringList& problems);

    // Runs `press`, which starts `presses` calculations, and judges what the user saw.
    void JudgeCalculation(TForm1& form, int presses, const std::function<void()>& press, QStringList& problems);
    // Runs `press`, which must close the window without a question.
    void JudgeExit(TForm1& form, const std::function<void()>& press, QStringList& problems);
    // Runs `press`, after which no dialog may have opened and Label7 must read as before.
    void JudgeQuiet(TForm1& form, const std::function<void()>& press, QStringList& problems);

    Dice& dice_;
    DialogCloser& closer_;
    const QChar separator_;
    CalculationOracle oracle_;
    bool closed_ = false;
};

}  // namespace soak
