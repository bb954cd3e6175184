#pragma once
// Stands in for the user in front of the program's dialogs: while it lives, every modal dialog
// that opens is read (caption and text) and closed, as a click on its OK button would.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

struct SeenDialog {
    QString caption;
    QString text;
    bool isErrorBox = false;
    QPointer<QWidget> focusWhileOpen;  // where the keyboard focus was while the dialog was up
};

class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        connect(&timer_, &QTimer::timeout, this, &ModalCloser::Poll);
        timer_.start(10);
    }

    const QList<SeenDialog>& Seen() const { return seen_; }

private:
    static QString TextOf(const QDialog& dialog)
    {
        if (const auto* box = qobject_cast<const QMessageBox*>(&dialog))
            return box->text();
        const auto* const label = dialog.findChild<QLabel*>();
        return label ? label->text() : QString();
    }

    void Poll()
    {
        auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        seen_.append({dialog->windowTitle(), TextOf(*dialog), qobject_cast<QMessageBox*>(dialog) != nullptr,
                      QApplication::focusWidget()});
        dialog->done(QDialog::Accepted);
    }

    QTimer timer_;
    QList<SeenDialog> seen_;
};
