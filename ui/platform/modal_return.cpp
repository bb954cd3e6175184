#include "platform/modal_return.h"

#include <QApplication>

ModalReturn::ModalReturn()
    : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget())
{
}

ModalReturn::~ModalReturn()
{
    if (window_ && window_->isVisible() && QApplication::activeWindow() != window_)
        window_->activateWindow();
    // Not a keyboard reason: an edit field must not select its text as it does when tabbed into.
    if (focus_ && focus_->window() == window_ && focus_->isEnabled() && focus_->isVisible()
        && QApplication::focusWidget() != focus_)
        focus_->setFocus(Qt::ActiveWindowFocusReason);
}
