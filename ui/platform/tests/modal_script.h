#pragma once
// Acts on a modal dialog from inside the call that shows it: the call under test runs the
// dialog's own event loop, so the test's actions come from a timer within that loop.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

class ModalScript {
public:
    // `act` runs once, on the first modal dialog that is up; it should close the dialog.
    explicit ModalScript(std::function<void(QWidget&)> act) : act_(std::move(act))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    bool Acted() const { return acted_; }

private:
    void Poll()
    {
        QWidget* const modal = QApplication::activeModalWidget();
        if (!acted_) {
            if (!modal || !modal->isVisible())
                return;
            acted_ = true;
            dialog_ = modal;
            act_(*modal);
            return;
        }
        // A failed check inside `act` may leave the dialog open; never let that hang the test.
        if (dialog_ && dialog_->isVisible() && ++idle_ > 200)
            dialog_->close();
        if (!dialog_ || !dialog_->isVisible())
            timer_.stop();
    }

    std::function<void(QWidget&)> act_;
    QTimer timer_;
    QPointer<QWidget> dialog_;
    bool acted_ = false;
    int idle_ = 0;
};
