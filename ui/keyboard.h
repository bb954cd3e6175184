#pragma once
// The keyboard of the main window. Qt's own focus chain and button keys are not used: this filter
// sits on every control that can hold the focus and decides Tab, Enter and the arrow keys.
//
//  - Tab and Shift+Tab walk the tab stops (edit fields, the list, buttons and the checked radio
//    button; never a frame), wrapping around and skipping disabled controls. An edit field
//    entered this way has its whole text selected.
//  - Enter with Shift, Ctrl and Alt released presses the focused button, or the default button
//    when the focus is on anything else; the focus stays where it is. With a modifier it does
//    nothing.
//  - On a radio button, a button or a frame, the arrow keys move to the next or previous control
//    of the same parent, wrapping around, skipping disabled ones but not ones without a tab
//    stop; a radio button reached so is clicked. Edit fields and the list keep their arrows.
//  - Alt with a letter does nothing: no control has a shortcut, and an edit field types nothing.
//  - The default outline goes to the focused button, and back to the default button when the
//    focus leaves the buttons.

#include <QObject>

#include <vector>

class QKeyEvent;
class QPushButton;
class QWidget;

class TFormKeyboard : public QObject {
    Q_OBJECT

public:
    // tabOrder: the form's windowed controls in tab order, each frame followed by its own
    // controls. The filter is installed on each of them and on the form.
    TFormKeyboard(QWidget& form, std::vector<QWidget*> tabOrder, QPushButton& defaultButton);

    // The control Tab (forward) or Shift+Tab would move to from `from`, or nullptr.
    QWidget* NextTabStop(const QWidget* from, bool forward) const;

    // The control an arrow key would move to from `from` among its siblings, or nullptr.
    QWidget* NextSibling(const QWidget* from, bool forward) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPress(QWidget& focus, const QKeyEvent& key);
    void PressEnter(QWidget& focus) const;
    void MoveByArrow(QWidget& focus, bool forward) const;
    void ShowDefaultOutline(const QWidget& focus) const;

    QWidget& form_;
    const std::vector<QWidget*> tabOrder_;
    QPushButton& defaultButton_;
};
