/*
 * Polls on a zero timer for the active modal dialog and waits until it becomes the active window,
 * or until 2000 ms have passed. It then records the dialog's caption, text and text format in
 * seen_ and closes it with a randomly chosen user action. The next poll checks only whether that
 * dialog has gone, and forces it shut with a noted problem if it has not. The Take methods hand
 * over what was collected and leave the lists empty.
 */
#include "dialog_closer.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace soak {

DialogCloser::DialogCloser(Dice& dice) : dice_(dice)
{
    // A zero timer fires at every turn of the dialog's own event loop; outside a dialog the
    // soak's event processing finds nothing to do.
    connect(&timer_, &QTimer::timeout, this, &DialogCloser::Poll);
    timer_.start(0);
}

QList<SeenDialog> DialogCloser::TakeSeen()
{
    // std::exchange returns the list and leaves an empty one in its place.
    return std::exchange(seen_, {});
}

QStringList DialogCloser::TakeProblems()
{
    return std::exchange(problems_, {});
}

void DialogCloser::Poll()
{
    auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // This check comes first, so the poll right after Close looks only at whether that dialog
    // went; a deleted dialog leaves the QPointer null.
    if (closing_) {
        // The way chosen did not close it: note that and get the run going again.
        if (closing_->isVisible()) {
            problems_ << QStringLiteral("dialog \"%1\" stayed open after %2").arg(seen_.last().text.left(80), closedBy_);
            // Rejecting ends the dialog's own event loop, so the soak is not left stuck behind it.
            closing_->done(QDialog::Rejected);
        }
        closing_.clear();
        return;
    }
    // With no visible modal dialog, any half-finished wait is dropped.
    if (!dialog || !dialog->isVisible()) {
        waiting_.clear();
        return;
    }
    // A user answers a dialog once it is up in front, not before the platform has activated it.
    if (waiting_ != dialog) {
        // A dialog not seen before restarts the activation clock.
        waiting_ = dialog;
        shownFor_.start();
    }
    if (dialog->isActiveWindow()) {
        waiting_.clear();
        Close(*dialog);
    } else if (shownFor_.elapsed() > kActivationWaitMs) {
        // Past the wait, the fault is noted, but the dialog is still closed so the run goes on.
        problems_ << QStringLiteral("dialog \"%1\" never became the active window").arg(dialog->windowTitle());
        waiting_.clear();
        Close(*dialog);
    }
}

void DialogCloser::Close(QDialog& dialog)
{
    SeenDialog seen;
    seen.caption = dialog.windowTitle();
    if (const auto* const box = qobject_cast<const QMessageBox*>(&dialog)) {
        // Only the Critical icon counts as a failure box; any other message box is read as a plain
        // message.
        seen.errorBox = box->icon() == QMessageBox::Critical;
        seen.text = box->text();
        seen.plainText = box->textFormat() == Qt::PlainText;
    } else if (const auto* const label = dialog.findChild<QLabel*>()) {
        seen.text = label->text();
        seen.plainText = label->textFormat() == Qt::PlainText;
    }
    seen_ << seen;

    closing_ = &dialog;
    closedBy_ = qobject_cast<QMessageBox*>(&dialog) ? CloseErrorBox(dialog) : ClosePlainDialog(dialog);
    // seen_.last() is the entry appended just above.
    seen_.last().closedBy = closedBy_;
}

QString DialogCloser::CloseErrorBox(QDialog& dialog)
{
    auto* const box = static_cast<QMessageBox*>(&dialog);
    QAbstractButton* const ok = box->button(QMessageBox::Ok);
    // Without an OK button nothing is pressed, so the next poll finds the dialog still open and
    // forces it shut.
    if (!ok) {
        problems_ << QStringLiteral("error box without an OK button");
        return QStringLiteral("nothing");
    }
    QTest::mouseClick(ok, Qt::LeftButton);
    return QStringLiteral("a click on OK");
}

QString DialogCloser::ClosePlainDialog(QDialog& dialog)
{
    auto* const ok = dialog.findChild<QPushButton*>();
    if (!ok) {
        problems_ << QStringLiteral("message dialog without a button");
        return QStringLiteral("nothing");
    }
    // Keys go to the focused widget, or to the dialog itself when nothing in it has focus.
    QWidget* const keys = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    // A key with Shift, Ctrl or Alt held must leave the dialog up.
    if (dice_.OneIn(8)) {
        const Qt::Key key = dice_.Pick({Qt::Key_Return, Qt::Key_Escape});
        QTest::keyClick(keys, key, dice_.Pick({Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}));
        if (!dialog.isVisible())
            problems_ << QStringLiteral("message dialog closed by %1 with a modifier held")
                             .arg(key == Qt::Key_Return ? QStringLiteral("Enter") : QStringLiteral("Esc"));
    }
    // Cases 0 to 3 pick a click or a key, and any other value presses space on the button.
    switch (dice_.Below(5)) {
    case 0:
        QTest::mouseClick(ok, Qt::LeftButton);
        return QStringLiteral("a click on OK");
    case 1:
        QTest::keyClick(keys, Qt::Key_Escape);
        return QStringLiteral("Esc");
    case 2:
        QTest::keyClick(keys, Qt::Key_Return);
        return QStringLiteral("Enter");
    case 3:
        QTest::keyClick(keys, Qt::Key_Enter, Qt::KeypadModifier);
        return QStringLiteral("keypad Enter");
    default:
        QTest::keyClick(ok, Qt::Key_Space);
        return QStringLiteral("space on OK");
    }
}

}  // namespace soak
