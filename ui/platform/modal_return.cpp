#include "platform/modal_return.h"

#include <QApplication>

namespace {

// Activation comes back asynchronously after a dialog; a second dialog opened before it has come
// back (two failing presses in quick succession) still returns to the same window.
QPointer<QWidget>& LastReturnedTo()
{
    static QPointer<QWidget> window;
    return window;
}

QWidget* WindowToReturnTo()
{
    if (QWidget* const active = QApplication::activeWindow())
        return active;
    return LastReturnedTo().data();
}

}  // namespace

ModalReturn::ModalReturn()
    : window_(WindowToReturnTo()), focus_(window_ ? window_->focusWidget() : nullptr)
{
}

ModalReturn::~ModalReturn()
{
    LastReturnedTo() = window_;
    if (window_ && window_->isVisible() && QApplication::activeWindow() != window_)
        window_->activateWindow();
    // Not a keyboard reason: an edit field must not select its text as it does when tabbed into.
    if (focus_ && focus_->window() == window_ && focus_->isEnabled() && focus_->isVisible()
        && QApplication::focusWidget() != focus_)
        focus_->setFocus(Qt::ActiveWindowFocusReason);
}
