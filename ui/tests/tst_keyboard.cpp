// The keyboard of the main window: the Tab cycle in each kind of line, Enter, Escape, the space
// bar, the arrow keys, and which text an edit field selects when it is entered.

#include "window_test.h"

#include "controls/tbitbtn.h"
#include "modal_closer.h"
#include "tlabel.h"
#include "tlistbox.h"
#include "unit1.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

namespace {

// Values index the three radio buttons in order, 0 to 2; data rows store them as int and cast them
// back.
enum Kind { Coaxial, Symmetric, SingleWire };

// Object name of the control that has keyboard focus, or "(none)" when no widget has it, so a
// failing comparison still prints something readable.
QString FocusName()
{
    const QWidget* const focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a fresh window that is shown and active, so key presses reach its controls; a
    // failed activation fails the test before any key is sent.
    void init()
    {
        form_ = std::make_unique<TForm1>();
        QVERIFY(ShowActive(*form_));
    }
    // Destroying the window after every test keeps focus, checked state and label text from
    // carrying into the next test.
    void cleanup() { form_.reset(); }

    void tabCycle_data();
    void tabCycle();
    void editSelectsTextOnlyWhenEnteredByKeyboard_data();
    void editSelectsTextOnlyWhenEnteredByKeyboard();

    void enterPressesButtonKeepingFocus_data();
    void enterPressesButtonKeepingFocus();
    void enterOnExitButtonEndsProgram();
    void keysThatDoNothing_data();
    void keysThatDoNothing();
    void spacePressesFocusedButton();
    void defaultOutlineFollowsFocusedButton();

    void arrowsCheckRadioButtonsWithWrap_data();
    void arrowsCheckRadioButtonsWithWrap();
    void arrowsOnButtonsAndFramesCycleWindowControls_data();
    void arrowsOnButtonsAndFramesCycleWindowControls();
    void frameHoldsFocusWithoutMark();
    void arrowsStayInEditsAndList();

private:
    void ChooseKind(Kind kind);
    QWidget* Control(const QString& name) const;

    std::unique_ptr<TForm1> form_;
};

// Clicks the kind's radio button with the mouse, as the user would, so its handler runs; the array
// order must match the Kind values.
void TestKeyboard::ChooseKind(Kind kind)
{
    QRadioButton* const radios[] = {form_->RadioButton1, form_->RadioButton2, form_->RadioButton3};
    QTest::mouseClick(radios[kind], Qt::LeftButton);
    QVERIFY(radios[kind]->isChecked());
}

// Looks a control up by object name anywhere under the window; returns null when no child has that
// name.
QWidget* TestKeyboard::Control(const QString& name) const
{
    return form_->findChild<QWidget*>(name);
}

// Each row lists the controls that Tab visits after Edit1, up to the last one before Tab returns
// to Edit1; controls that Tab cannot reach are absent, such as Edit2 in the single-wire row.
void TestKeyboard::tabCycle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("cycle");
    QTest::newRow("coaxial: no Edit4")
        << int(Coaxial) << QStringList{"Edit1", "Edit2", "Edit3", "ListBox1", "RadioButton1", "BitBtn1", "BitBtn2"};
    QTest::newRow("symmetric: its own radio button")
        << int(Symmetric) << QStringList{"Edit1", "Edit2", "Edit3", "ListBox1", "RadioButton2", "BitBtn1", "BitBtn2"};
    QTest::newRow("single wire: Edit4 instead of Edit2")
        << int(SingleWire) << QStringList{"Edit1", "Edit3", "ListBox1", "RadioButton3", "BitBtn1", "BitBtn2", "Edit4"};
}

void TestKeyboard::tabCycle()
{
    QFETCH(int, kind);
    QFETCH(QStringList, cycle);
    ChooseKind(Kind(kind));
    // Focus is set directly, not by Tab, so the walk starts at a known point.
    form_->Edit1->setFocus(Qt::OtherFocusReason);

    // The list starts with Edit1 itself, so after cycle.size() presses it holds one name more and
    // must close the loop on Edit1; for coaxial that is 8 names.
    QStringList forward{FocusName()};
    for (int step = 0; step < cycle.size(); ++step) {
        PressKey(Qt::Key_Tab);
        forward << FocusName();
    }
    QCOMPARE(forward, cycle + QStringList{"Edit1"});

    // Shift+Tab from where the forward walk ended must visit the same controls in exactly reverse
    // order.
    QStringList backward{FocusName()};
    for (int step = 0; step < cycle.size(); ++step) {
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        backward << FocusName();
    }
    // The forward list begins and ends with Edit1, so when reversed it also starts at Edit1 and
    // can match the backward walk name for name.
    std::reverse(forward.begin(), forward.end());
    QCOMPARE(backward, forward);
}

// Rows reach an edit field from a neighbour by Tab, Shift+Tab, a Tab that wraps, an arrow on a
// button, or a mouse click; only the click must leave the text unselected.
void TestKeyboard::editSelectsTextOnlyWhenEnteredByKeyboard_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");  // 0: a mouse click into the field
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("selected");
    QTest::newRow("Tab") << "Edit1" << int(Qt::Key_Tab) << "Edit2" << true;
    QTest::newRow("Shift+Tab") << "ListBox1" << int(Qt::Key_Backtab) << "Edit3" << true;
    QTest::newRow("Tab round the end") << "BitBtn2" << int(Qt::Key_Tab) << "Edit1" << true;
    // Right from BitBtn2 wraps to Edit1 because Edit4 is disabled in the coaxial state the window
    // starts in.
    QTest::newRow("arrow from a button") << "BitBtn2" << int(Qt::Key_Right) << "Edit1" << true;
    QTest::newRow("mouse click") << "Edit1" << 0 << "Edit2" << false;
}

void TestKeyboard::editSelectsTextOnlyWhenEnteredByKeyboard()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, field);
    QFETCH(bool, selected);
    auto* const edit = qobject_cast<QLineEdit*>(Control(field));
    // Four characters, so a whole selection reads back as this same text and a click past its end
    // leaves the cursor at 4.
    edit->setText(QStringLiteral("12,5"));
    Control(from)->setFocus(Qt::OtherFocusReason);

    // Key 0 means a click six pixels in from the right edge, past the end of the short text; Shift
    // is added only for Backtab, which is what a real Shift+Tab sends.
    if (key == 0)
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 6, edit->height() / 2));
    else
        PressKey(Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);

    QCOMPARE(FocusName(), field);
    QCOMPARE(edit->selectedText(), selected ? QStringLiteral("12,5") : QString());
    if (!selected)
        QCOMPARE(edit->cursorPosition(), 4);  // where the user clicked, after the text
}

// Enter in any control, including edits, the list, a radio button and the frames, must run the
// calculation; Edit4 and RadioButton3 rows switch to single wire, where Edit4 is enabled.
void TestKeyboard::enterPressesButtonKeepingFocus_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("key");
    for (const char* name : {"Edit1", "Edit2", "Edit3", "ListBox1", "RadioButton1", "GroupBox1", "GroupBox2", "BitBtn1"})
        QTest::addRow("%s", name) << name << int(Coaxial) << int(Qt::Key_Return);
    QTest::newRow("Edit4") << "Edit4" << int(SingleWire) << int(Qt::Key_Return);
    QTest::newRow("RadioButton3") << "RadioButton3" << int(SingleWire) << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << "Edit1" << int(Coaxial) << int(Qt::Key_Enter);
}

void TestKeyboard::enterPressesButtonKeepingFocus()
{
    QFETCH(QString, control);
    QFETCH(int, kind);
    QFETCH(int, key);
    ChooseKind(Kind(kind));
    Control(control)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(FocusName(), control);

    // Keypad Enter is sent with the keypad modifier, as it arrives from a real keypad.
    PressKey(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // A result ending in two spaces and the ohm unit proves that the calculation ran; on failure
    // the message prints the label's text.
    QVERIFY2(form_->Label7->text().endsWith(QStringLiteral("  Ом")), qPrintable(form_->Label7->text()));
    // The calculation must neither move focus away from the control where Enter was pressed nor
    // close the window.
    QCOMPARE(FocusName(), control);
    QVERIFY(form_->isVisible());
}

// Enter on the exit button must quit with code 0 instead of calculating; an exit code of 99 would
// mean that the watchdog in ExitCodeAfter ended the loop.
void TestKeyboard::enterOnExitButtonEndsProgram()
{
    form_->BitBtn2->setFocus(Qt::OtherFocusReason);
    QCOMPARE(ExitCodeAfter([] { PressKey(Qt::Key_Return); }), 0);
    QVERIFY(!form_->isVisible());
    // An empty result shows that no calculation ran before the exit.
    QCOMPARE(form_->Label7->text(), QString());
}

// For each of five controls, six keys or chords that must have no effect: Enter with Shift, Ctrl
// or Alt, Shift with keypad Enter, Escape and Alt+R, 30 rows in all.
void TestKeyboard::keysThatDoNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* name : {"Edit1", "ListBox1", "RadioButton1", "BitBtn1", "BitBtn2"}) {
        QTest::addRow("Shift+Enter on %s", name) << name << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::addRow("Ctrl+Enter on %s", name) << name << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::addRow("Alt+Enter on %s", name) << name << int(Qt::Key_Return) << int(Qt::AltModifier);
        QTest::addRow("Shift+keypad Enter on %s", name)
            << name << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier);
        QTest::addRow("Escape on %s", name) << name << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::addRow("Alt+R on %s", name) << name << int(Qt::Key_R) << int(Qt::AltModifier);
    }
}

void TestKeyboard::keysThatDoNothing()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // The closer is created before the key is pressed, so it is in place for the whole press; its
    // Seen() list must still be empty at the end.
    const ModalCloser closer;
    Control(control)->setFocus(Qt::OtherFocusReason);
    PressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // None of these keys may calculate, close the window, move focus or change the first field's
    // starting text.
    QCOMPARE(form_->Label7->text(), QString());
    QVERIFY(form_->isVisible());
    QCOMPARE(FocusName(), control);
    QCOMPARE(form_->Edit1->text(), QStringLiteral("1"));
    QVERIFY(closer.Seen().isEmpty());
}

void TestKeyboard::spacePressesFocusedButton()
{
    // Space on the calculate button runs the calculation; with every field at its starting 1, the
    // coaxial formula gives ln(1/1) = 0, hence "0  Ом".
    form_->BitBtn1->setFocus(Qt::OtherFocusReason);
    PressKey(Qt::Key_Space);
    QCOMPARE(form_->Label7->text(), QStringLiteral("0  Ом"));
    QCOMPARE(FocusName(), QStringLiteral("BitBtn1"));

    // Clearing the result lets the later check show that Space on the exit button quit without
    // calculating.
    form_->Label7->setCaption(QString());
    form_->BitBtn2->setFocus(Qt::OtherFocusReason);
    QCOMPARE(ExitCodeAfter([] { PressKey(Qt::Key_Space); }), 0);
    QCOMPARE(form_->Label7->text(), QString());
}

void TestKeyboard::defaultOutlineFollowsFocusedButton()
{
    // At each step focus moves and the test checks which button is the default: a focused button
    // is the default itself, while focus on an edit or the list gives the default back to BitBtn1.
    struct Step { QWidget* focus; bool bitBtn1; bool bitBtn2; };
    const Step steps[] = {
        {form_->BitBtn2, false, true}, {form_->Edit2, true, false}, {form_->BitBtn2, false, true},
        {form_->BitBtn1, true, false}, {form_->ListBox1, true, false},
    };
    for (const Step& step : steps) {
        step.focus->setFocus(Qt::OtherFocusReason);
        QCOMPARE(form_->BitBtn1->isDefault(), step.bitBtn1);
        QCOMPARE(form_->BitBtn2->isDefault(), step.bitBtn2);
    }
}

// Down and Right move forward, Up and Left move back, and both ends wrap; formula is the caption
// that Label4 must show for the target kind.
void TestKeyboard::arrowsCheckRadioButtonsWithWrap_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("formula");
    const QString formulas[] = {QStringLiteral("Z=(60/sqrt(e))*ln(d1/d2)"), QStringLiteral("Z=(120/sqrt(e))*ln((2*d1)/d2)"),
                                QStringLiteral("Z=60*ln((4*h)/d1)")};
    QTest::newRow("Down from the first") << 0 << int(Qt::Key_Down) << 1 << formulas[1];
    QTest::newRow("Right from the second") << 1 << int(Qt::Key_Right) << 2 << formulas[2];
    QTest::newRow("Down from the last wraps") << 2 << int(Qt::Key_Down) << 0 << formulas[0];
    QTest::newRow("Up from the first wraps") << 0 << int(Qt::Key_Up) << 2 << formulas[2];
    QTest::newRow("Left from the third") << 2 << int(Qt::Key_Left) << 1 << formulas[1];
}

void TestKeyboard::arrowsCheckRadioButtonsWithWrap()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, target);
    QFETCH(QString, formula);
    QRadioButton* const radios[] = {form_->RadioButton1, form_->RadioButton2, form_->RadioButton3};
    // A freshly built window already has the first button checked, so only the other starts need a
    // click.
    if (start != 0)
        ChooseKind(Kind(start));
    radios[start]->setFocus(Qt::OtherFocusReason);

    PressKey(Qt::Key(key));
    // One arrow press both moves focus to the target and checks it, leaving exactly one button
    // checked.
    QCOMPARE(QApplication::focusWidget(), radios[target]);
    for (int index = 0; index < 3; ++index)
        QCOMPARE(radios[index]->isChecked(), index == target);
    QCOMPARE(form_->Label4->text(), formula);  // its handler ran
    // Edit4 is enabled only for single wire, so the target index is compared with that Kind value.
    QCOMPARE(form_->Edit4->isEnabled(), target == SingleWire);
}

// Each row gives the control reached after each press of one arrow key; Left and Up go back, Right
// and Down go forward, and a disabled Edit4 is skipped.
void TestKeyboard::arrowsOnButtonsAndFramesCycleWindowControls_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("path");
    QTest::newRow("left from Расчет through both frames")
        << int(Coaxial) << "BitBtn1" << int(Qt::Key_Left) << QStringList{"GroupBox2", "GroupBox1", "ListBox1"};
    QTest::newRow("up is left") << int(Coaxial) << "BitBtn1" << int(Qt::Key_Up) << QStringList{"GroupBox2", "GroupBox1"};
    QTest::newRow("right from Выход wraps past the disabled Edit4")
        << int(Coaxial) << "BitBtn2" << int(Qt::Key_Right) << QStringList{"Edit1"};
    QTest::newRow("right from Выход to Edit4 when enabled")
        << int(SingleWire) << "BitBtn2" << int(Qt::Key_Right) << QStringList{"Edit4"};
    QTest::newRow("down through the frames to the buttons")
        << int(Coaxial) << "GroupBox1" << int(Qt::Key_Down) << QStringList{"GroupBox2", "BitBtn1", "BitBtn2", "Edit1"};
    QTest::newRow("left from Выход") << int(SingleWire) << "BitBtn2" << int(Qt::Key_Left) << QStringList{"BitBtn1"};
}

void TestKeyboard::arrowsOnButtonsAndFramesCycleWindowControls()
{
    QFETCH(int, kind);
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QStringList, path);
    ChooseKind(Kind(kind));
    Control(start)->setFocus(Qt::OtherFocusReason);

    // One name is recorded per press, so the length of path sets how many presses a row makes.
    QStringList walked;
    for (int step = 0; step < path.size(); ++step) {
        PressKey(Qt::Key(key));
        walked << FocusName();
    }
    QCOMPARE(walked, path);
    QVERIFY(form_->RadioButton1->isChecked() == (kind == Coaxial));  // a frame does not pass into its buttons
    QCOMPARE(form_->ListBox1->ItemIndex(), -1);                     // nor does entering the list select
}

// A frame holds the focus that the arrows brought it, but shows nothing of it.
void TestKeyboard::frameHoldsFocusWithoutMark()
{
    // Grabbed before the frame has ever had focus, as the reference image.
    const QImage unfocused = form_->GroupBox1->grab().toImage();
    form_->BitBtn1->setFocus(Qt::OtherFocusReason);
    // Two presses of Left from BitBtn1 pass GroupBox2 and land on GroupBox1.
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), form_->GroupBox1);
    // Identical pixels mean that no focus rectangle or other mark was drawn.
    QCOMPARE(form_->GroupBox1->grab().toImage(), unfocused);
}

void TestKeyboard::arrowsStayInEditsAndList()
{
    form_->Edit1->setText(QStringLiteral("123"));
    form_->Edit1->setFocus(Qt::OtherFocusReason);
    // With the cursor at the end of "123", Left must move it to 2 inside the edit instead of
    // moving focus to another control.
    form_->Edit1->setCursorPosition(3);
    PressKey(Qt::Key_Left);
    QCOMPARE(FocusName(), QStringLiteral("Edit1"));
    QCOMPARE(form_->Edit1->cursorPosition(), 2);

    form_->ListBox1->setFocus(Qt::OtherFocusReason);
    // Two presses of Down move the list's current row without leaving the list, and the new
    // selection must not start a calculation.
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Down);
    QCOMPARE(FocusName(), QStringLiteral("ListBox1"));
    QVERIFY(form_->ListBox1->ItemIndex() >= 0);
    QCOMPARE(form_->Label7->text(), QString());
}

FIDERON_WINDOW_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
