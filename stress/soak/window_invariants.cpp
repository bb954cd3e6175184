/*
 * Checks the main window and the floating-point unit against the rules that must hold between user
 * actions, and returns each breach as one readable line. CheckedKind maps the three radio buttons
 * to a Kind. ConfigurationOf turns that Kind into the expected enabled fields, Label4 formula and
 * visible picture, and CheckConfiguration compares these with the window. WindowProblems runs that
 * comparison only when exactly one button is checked, then checks Label7, leftover dialogs and the
 * focus. FpuProblems separately compares the unit's status and control words with the control word
 * given at start.
 */
#include "window_invariants.h"

#include "controls/timage.h"
#include "fpu_status.h"
#include "tlabel.h"
#include "unit1.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace soak {

namespace {

// The expected state for one kind: whether each optional field pair is enabled, the formula Label4
// must show and the one picture to show. radio only names the checked button in messages.
struct Configuration {
    const QRadioButton* radio;
    bool smallDiameter;  // Edit2 and Label2 ("d mm")
    bool height;         // Edit4 and Label9 ("H m")
    QString formula;
    const TImage* picture;
};

// Kind::SingleWire, and any value outside the enum, falls out of the switch to the single-wire
// configuration, so every path returns a value.
Configuration ConfigurationOf(const TForm1& form, Kind kind)
{
    switch (kind) {
    case Kind::Coaxial:
        return {form.RadioButton1, true, false, QStringLiteral("Z=(60/sqrt(e))*ln(d1/d2)"), form.Image1};
    case Kind::Symmetric:
        return {form.RadioButton2, true, false, QStringLiteral("Z=(120/sqrt(e))*ln((2*d1)/d2)"), form.Image2};
    case Kind::SingleWire:
        break;
    }
    return {form.RadioButton3, false, true, QStringLiteral("Z=60*ln((4*h)/d1)"), form.Image3};
}

QString Enabled(bool enabled)
{
    return enabled ? QStringLiteral("enabled") : QStringLiteral("disabled");
}

void CheckConfiguration(const TForm1& form, Kind kind, QStringList& problems)
{
    const Configuration c = ConfigurationOf(form, kind);
    // Records a mismatch as, for example, "Edit2 is disabled, should be enabled", naming the
    // control by its objectName.
    const auto expectEnabled = [&problems](const QWidget* control, bool enabled) {
        if (control->isEnabled() != enabled)
            problems << QStringLiteral("%1 is %2, should be %3")
                            .arg(control->objectName(), Enabled(control->isEnabled()), Enabled(enabled));
    };
    expectEnabled(form.Edit1, true);
    expectEnabled(form.Label1, true);
    expectEnabled(form.Edit2, c.smallDiameter);
    expectEnabled(form.Label2, c.smallDiameter);
    expectEnabled(form.Edit3, true);
    expectEnabled(form.Label3, true);
    expectEnabled(form.Edit4, c.height);
    expectEnabled(form.Label9, c.height);
    if (form.Label4->text() != c.formula)
        problems << QStringLiteral("Label4 shows \"%1\" with %2 checked").arg(form.Label4->text(), c.radio->objectName());
    // isVisibleTo(&form) tells whether the image would show if the form were shown, so the check
    // also works while the form is hidden. Only the configuration's picture may pass it.
    for (const TImage* const image : {form.Image1, form.Image2, form.Image3})
        if (image->isVisibleTo(&form) != (image == c.picture))
            problems << QStringLiteral("%1 is %2 with %3 checked")
                            .arg(image->objectName(), image->isVisibleTo(&form) ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                 c.radio->objectName());
}

}  // namespace

std::optional<Kind> CheckedKind(const TForm1& form)
{
    const bool checked[] = {form.RadioButton1->isChecked(), form.RadioButton2->isChecked(), form.RadioButton3->isChecked()};
    // The bools add as 0 or 1, so the sum counts the checked buttons. A count of 0, 2 or 3 gives
    // nullopt.
    if (checked[0] + checked[1] + checked[2] != 1)
        return std::nullopt;
    return checked[0] ? Kind::Coaxial : checked[1] ? Kind::Symmetric : Kind::SingleWire;
}

bool IsResultText(const QString& text, QChar separator)
{
    // The separator is escaped so that '.' matches only a literal dot. With ',' this accepts
    // "50,3" and "-1,2E+05", but not "50.3"; the fraction and the exponent are both optional.
    const QString number = QStringLiteral("-?[0-9]+(%1[0-9]+)?(E[-+]?[0-9]+)?").arg(QRegularExpression::escape(separator));
    // \A and \z anchor the whole string, so any text before or after the result, even a trailing
    // newline, fails the match.
    const QRegularExpression result(QStringLiteral("\\A%1  Ом\\z").arg(number));
    return result.match(text).hasMatch();
}

QStringList WindowProblems(const TForm1& form, QChar separator)
{
    QStringList problems;
    if (const std::optional<Kind> kind = CheckedKind(form))
        CheckConfiguration(form, *kind, problems);
    else
        problems << QStringLiteral("not exactly one radio button checked (%1 %2 %3)")
                        .arg(form.RadioButton1->isChecked())
                        .arg(form.RadioButton2->isChecked())
                        .arg(form.RadioButton3->isChecked());

    const QString result = form.Label7->text();
    // An empty Label7 passes. A bad text is cut to its first 200 characters to keep the report
    // short.
    if (!result.isEmpty() && !IsResultText(result, separator))
        problems << QStringLiteral("Label7 shows \"%1\"").arg(result.left(200));

    if (QWidget* const modal = QApplication::activeModalWidget())
        problems << QStringLiteral("a modal window is still open: \"%1\"").arg(modal->windowTitle());
    // topLevelWidgets includes hidden windows, so a QDialog that was closed but never destroyed is
    // also reported.
    for (const QWidget* const window : QApplication::topLevelWidgets())
        if (qobject_cast<const QDialog*>(window))
            problems << QStringLiteral("a dialog was left behind: \"%1\"").arg(window->windowTitle());

    const QWidget* const focus = QApplication::focusWidget();
    // A null focus is reported as "nowhere". Focus inside the form must also be on an enabled
    // widget that would be visible.
    if (!focus || !form.isAncestorOf(focus))
        problems << QStringLiteral("the focus is not in the window (%1)")
                        .arg(focus ? focus->objectName() : QStringLiteral("nowhere"));
    else if (!focus->isEnabled() || !focus->isVisibleTo(&form))
        problems << QStringLiteral("the focus is on %1, which cannot take it").arg(focus->objectName());
    return problems;
}

QStringList FpuProblems(std::uint16_t startControlWord)
{
    QStringList problems;
    const std::uint16_t status = FpuStatusWord();
    if (status & kExceptionFlags)
        problems << QStringLiteral("x87 exception flags left raised: status word 0x%1").arg(status, 4, 16, QLatin1Char('0'));
    if (FpuStackTop(status) != 0)
        problems << QStringLiteral("x87 register stack not empty: top %1").arg(FpuStackTop(status));
    // The whole control word must equal the start value; both are printed as padded hex for
    // comparison.
    if (const std::uint16_t control = FpuControlWord(); control != startControlWord)
        problems << QStringLiteral("x87 control word 0x%1, was 0x%2 at start")
                        .arg(control, 4, 16, QLatin1Char('0'))
                        .arg(startControlWord, 4, 16, QLatin1Char('0'));
    return problems;
}

}  // namespace soak
