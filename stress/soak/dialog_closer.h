#pragma once
// The user's hand on the program's dialogs: while the soak runs, every modal dialog that opens is
// read and closed the way a user would close it, chosen at random. A dialog that does not close
// the way it should is noted and closed by force, so that one fault cannot hang the run.

#include "dice.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QDialog;

namespace soak {

struct SeenDialog {
    QString caption;
    QString text;
    bool errorBox = false;   // the stop-icon box of a failure, not the plain message dialog
    bool plainText = false;  // its text is shown literally, never as markup
    QString closedBy;
};

class DialogCloser : public QObject {
public:
    explicit DialogCloser(Dice& dice);

    // The dialogs seen since the last call, and what went wrong with closing them.
    QList<SeenDialog> TakeSeen();
    QStringList TakeProblems();

private:
    void Poll();
    void Close(QDialog& dialog);
    QString CloseErrorBox(QDialog& dialog);
    QString ClosePlainDialog(QDialog& dialog);

    Dice& dice_;
    QTimer timer_;
    static constexpr qint64 kActivationWaitMs = 2000;

    QPointer<QDialog> waiting_;  // up, but not yet active
    QElapsedTimer shownFor_;
    QPointer<QDialog> closing_;  // the dialog acted on, until it has gone
    QString closedBy_;
    QList<SeenDialog> seen_;
    QStringList problems_;
};

}  // namespace soak
