#pragma once
// Judges each calculation the soak starts by what the user sees: a result in Label7 and no
// dialog, or exactly one dialog (a failure in the error box, or the single-wire refusal) with
// Label7 as it was. The same inputs must always end the same way, whatever came before: a
// failure must leave nothing behind that changes a later calculation.

#include "dialog_closer.h"
#include "window_invariants.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class TForm1;

namespace soak {

// What a calculation reads: the kind and the texts of the fields that kind uses.
struct CalculationInputs {
    Kind kind = Kind::Coaxial;
    QStringList texts;  // D, d, E for the two-conductor kinds; D, H for the single wire

    static CalculationInputs Of(const TForm1& form);
    QString Key() const;
};

class CalculationOracle {
public:
    explicit CalculationOracle(QChar separator) : separator_(separator) {}

    // `presses` calculations ran on `inputs`; Label7 went from `before` to `after` and these
    // dialogs were shown. Returns what is wrong, if anything.
    QStringList Judge(const CalculationInputs& inputs, int presses, const QString& before, const QString& after,
                      const QList<SeenDialog>& dialogs);

    // How many different inputs were calculated, and how many calculations met inputs seen before.
    int DistinctInputs() const { return static_cast<int>(outcomes_.size()); }
    int Repeats() const { return repeats_; }
    // How the calculations ended, by outcome ("result", "refusal", an error box's kind).
    QString Tally() const;

private:
    QStringList JudgeDialog(const CalculationInputs& inputs, const SeenDialog& dialog) const;
    void Remember(const CalculationInputs& inputs, const QString& outcome, QStringList& problems);

    QChar separator_;
    QHash<QString, QString> outcomes_;  // by CalculationInputs::Key()
    int repeats_ = 0;
    QMap<QString, int> tally_;
};

}  // namespace soak
