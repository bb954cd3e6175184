#include "keyboard.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <iterator>

namespace {

constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

bool CanTakeFocus(const QWidget* control)
{
    return control->isEnabled() && control->isVisibleTo(control->window());
}

// Edit fields, the list and buttons are tab stops; of the radio buttons only the checked one;
// frames never.
bool IsTabStop(const QWidget* control)
{
    if (!CanTakeFocus(control) || qobject_cast<const QGroupBox*>(control))
        return false;
    if (const auto* radio = qobject_cast<const QRadioButton*>(control))
        return radio->isChecked();
    return true;
}

// Edit fields move their caret and the list its selection with the arrow keys.
bool UsesArrows(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractItemView*>(control);
}

// The first control after (or before) `from` in a circular list that passes the test; `from`
// itself comes last. A control not in the list starts the walk at the list's edge.
template <class Test>
QWidget* NextInCycle(const std::vector<QWidget*>& cycle, const QWidget* from, bool forward, Test test)
{
    const auto count = static_cast<std::ptrdiff_t>(cycle.size());
    const auto found = std::find(cycle.begin(), cycle.end(), from);
    const std::ptrdiff_t start = found == cycle.end() ? (forward ? count - 1 : 0) : std::distance(cycle.begin(), found);
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t index = ((start + (forward ? step : -step)) % count + count) % count;
        if (test(cycle[static_cast<std::size_t>(index)]))
            return cycle[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

}  // namespace

TFormKeyboard::TFormKeyboard(QWidget& form, std::vector<QWidget*> tabOrder, QPushButton& defaultButton)
    : QObject(&form), form_(form), tabOrder_(std::move(tabOrder)), defaultButton_(defaultButton)
{
    form_.installEventFilter(this);
    for (QWidget* const control : tabOrder_)
        control->installEventFilter(this);
}

QWidget* TFormKeyboard::NextTabStop(const QWidget* from, bool forward) const
{
    return NextInCycle(tabOrder_, from, forward, IsTabStop);
}

QWidget* TFormKeyboard::NextSibling(const QWidget* from, bool forward) const
{
    std::vector<QWidget*> siblings;
    std::copy_if(tabOrder_.begin(), tabOrder_.end(), std::back_inserter(siblings),
                 [from](const QWidget* control) { return control->parentWidget() == from->parentWidget(); });
    return NextInCycle(siblings, from, forward, CanTakeFocus);
}

bool TFormKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto& control = static_cast<QWidget&>(*watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPress(control, static_cast<const QKeyEvent&>(*event));
    case QEvent::FocusIn:
        ShowDefaultOutline(control);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool TFormKeyboard::KeyPress(QWidget& focus, const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const bool forward = key.key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
        if (QWidget* const next = NextTabStop(&focus, forward))
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!(modifiers & kCommandModifiers))
            PressEnter(focus);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (UsesArrows(&focus) || &focus == &form_)
            return false;
        if (!(modifiers & Qt::AltModifier))
            MoveByArrow(focus, key.key() == Qt::Key_Right || key.key() == Qt::Key_Down);
        return true;
    default:
        // Alt with a letter is a shortcut key or nothing, and nothing here has a shortcut; it
        // types nothing either. (Ctrl+Alt stays: some keyboards type characters with it.)
        return (modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !key.text().isEmpty();
    }
}

void TFormKeyboard::PressEnter(QWidget& focus) const
{
    auto* const focusedButton = qobject_cast<QPushButton*>(&focus);
    (focusedButton ? *focusedButton : defaultButton_).click();
}

void TFormKeyboard::MoveByArrow(QWidget& focus, bool forward) const
{
    QWidget* const next = NextSibling(&focus, forward);
    if (!next || next == &focus)
        return;
    // Entered from the keyboard: an edit field selects its text.
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (auto* const radio = qobject_cast<QRadioButton*>(next))
        radio->click();
}

void TFormKeyboard::ShowDefaultOutline(const QWidget& focus) const
{
    const auto* const focusedButton = qobject_cast<const QPushButton*>(&focus);
    for (QWidget* const control : tabOrder_)
        if (auto* const button = qobject_cast<QPushButton*>(control))
            button->setDefault(focusedButton ? button == focusedButton : button == &defaultButton_);
}
