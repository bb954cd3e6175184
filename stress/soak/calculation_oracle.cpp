/*
 * Judges each batch of presses on one set of inputs by what they left in Label7 and the dialogs
 * they showed, and remembers every input set's first outcome so that any later batch on the same
 * key must end the same way. Of reads the kind and its fields from the form, and Key joins them
 * into the lookup key. Judge takes the result path when no dialog was seen and the dialog path
 * otherwise, passing each dialog to JudgeDialog and then to Remember. tally_ counts endings for
 * Tally, and repeats_ counts meetings with known keys.
 */
#include "calculation_oracle.h"

#include "unit1.h"

#include <QLineEdit>

namespace soak {

namespace {

const QString kTitle = QStringLiteral("Фидерон2");
const QString kRefusal = QStringLiteral("Не могу посчитать");

// A text over 120 characters keeps its first 100 and gains its full length, so a 300-character
// text ends in "…(300 chars)".
QString Shortened(const QString& text)
{
    return text.size() <= 120 ? text : text.left(100) + QStringLiteral("…(%1 chars)").arg(text.size());
}

}  // namespace

CalculationInputs CalculationInputs::Of(const TForm1& form)
{
    CalculationInputs inputs;
    // When CheckedKind gives no kind, coaxial is assumed, so the three two-conductor fields are
    // read.
    inputs.kind = CheckedKind(form).value_or(Kind::Coaxial);
    if (inputs.kind == Kind::SingleWire)
        inputs.texts = {form.Edit1->text(), form.Edit4->text()};
    else
        inputs.texts = {form.Edit1->text(), form.Edit2->text(), form.Edit3->text()};
    return inputs;
}

QString CalculationInputs::Key() const
{
    // The kind number and the texts are joined by character 0x1F, so kind 0 with texts "a" and "b"
    // gives "0", 0x1F, "a", 0x1F, "b".
    return QString::number(static_cast<int>(kind)) + QChar(0x1F) + texts.join(QChar(0x1F));
}

QStringList CalculationOracle::Judge(const CalculationInputs& inputs, int presses, const QString& before,
                                     const QString& after, const QList<SeenDialog>& dialogs)
{
    QStringList problems;
    // With no dialog, only the final label is checked, and the outcome stored is "= " plus that
    // text, so a later failure on the same inputs shows up as a mismatch.
    if (dialogs.isEmpty()) {
        // Every press gave a result; the last one is shown.
        if (!IsResultText(after, separator_))
            problems << QStringLiteral("calculation showed no dialog but Label7 reads \"%1\"").arg(Shortened(after));
        else
            Remember(inputs, QStringLiteral("= ") + after, problems);
        // The count goes up by the number of presses, because each press is taken to have given a
        // result.
        tally_[QStringLiteral("result")] += presses;
        return problems;
    }
    // The same inputs fail the same way at every press.
    if (dialogs.size() != presses)
        problems << QStringLiteral("%1 presses showed %2 dialogs").arg(presses).arg(dialogs.size());
    // Any dialog means the calculation failed, so Label7 must still read what it read before the
    // presses.
    if (after != before)
        problems << QStringLiteral("Label7 changed from \"%1\" to \"%2\" although a dialog was shown")
                        .arg(Shortened(before), Shortened(after));
    for (const SeenDialog& dialog : dialogs) {
        problems << JudgeDialog(inputs, dialog);
        // The tally key is "refusal" for the plain dialog, "not a number" for the conversion
        // message ending in "value.", and otherwise the arithmetic message without its final full
        // stop, such as "Floating point overflow".
        ++tally_[!dialog.errorBox                                ? QStringLiteral("refusal")
                 : dialog.text.endsWith(QStringLiteral("value.")) ? QStringLiteral("not a number")
                                                                  : dialog.text.chopped(1)];
        // The prefix keeps an error box and a plain message with the same text apart in the stored
        // outcome.
        Remember(inputs, (dialog.errorBox ? QStringLiteral("error: ") : QStringLiteral("message: ")) + dialog.text,
                 problems);
    }
    return problems;
}

QStringList CalculationOracle::JudgeDialog(const CalculationInputs& inputs, const SeenDialog& dialog) const
{
    QStringList problems;
    if (dialog.caption != kTitle)
        problems << QStringLiteral("dialog caption \"%1\"").arg(dialog.caption);
    if (!dialog.plainText)
        problems << QStringLiteral("dialog text \"%1\" may be read as markup").arg(Shortened(dialog.text));
    if (!dialog.errorBox) {
        if (dialog.text != kRefusal)
            problems << QStringLiteral("calculation showed the message \"%1\"").arg(Shortened(dialog.text));
        else if (inputs.kind != Kind::SingleWire)
            problems << QStringLiteral("refusal outside the single-wire kind");
        return problems;
    }
    // A failure names a field's whole text, as typed, or is one of the arithmetic failures.
    QStringList allowed = {QStringLiteral("Floating point division by zero."),
                           QStringLiteral("Invalid floating point operation."),
                           QStringLiteral("Floating point overflow.")};
    // The conversion message must quote a field's whole text, exactly as read from the form.
    for (const QString& text : inputs.texts)
        allowed << QStringLiteral("'%1' is not a valid floating point value.").arg(text);
    if (!allowed.contains(dialog.text))
        problems << QStringLiteral("error box says \"%1\"").arg(Shortened(dialog.text));
    return problems;
}

QString CalculationOracle::Tally() const
{
    QStringList parts;
    for (auto it = tally_.cbegin(); it != tally_.cend(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

void CalculationOracle::Remember(const CalculationInputs& inputs, const QString& outcome, QStringList& problems)
{
    const QString key = inputs.Key();
    const auto known = outcomes_.constFind(key);
    if (known == outcomes_.cend()) {
        outcomes_.insert(key, outcome);
        return;
    }
    // Every call on a known key counts, so a batch that shows three dialogs adds three.
    ++repeats_;
    if (*known != outcome)
        problems << QStringLiteral("the same inputs (%1) ended in \"%2\" before and in \"%3\" now")
                        .arg(Shortened(inputs.texts.join(QStringLiteral(" | "))), Shortened(*known), Shortened(outcome));
}

}  // namespace soak
