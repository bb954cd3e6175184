/*
 * SoakUser plays the person at the main window, one random action per call to Act, with every
 * choice drawn from the shared Dice so that a seed replays the same sequence. Act picks an action
 * by weight; each action drives the widgets through QtTest key and mouse events, then compares
 * what is visible with what that action alone should produce, appending messages to `problems` and
 * returning a short description for the run's log. Most actions wrap their events in one of three
 * judges: JudgeQuiet expects no dialog and an unchanged Label7, JudgeCalculation hands the inputs,
 * Label7 before and after, and the dialogs seen to the oracle, and JudgeExit expects the form to
 * vanish without a question. Each judge drains the DialogCloser's seen dialogs right after the
 * events, so every dialog is charged to the action that opened it. `closed_` is cleared at the
 * start of each Act and set only by JudgeExit.
 */
#include "soak_user.h"

#include "calc/dielectrics.h"
#include "controls/tbitbtn.h"
#include "credits.h"
#include "field_texts.h"
#include "platform/hint.h"
#include "settle.h"
#include "tlabel.h"
#include "tlistbox.h"
#include "unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWindow>
#include <QtTest>

#include <array>
#include <vector>

namespace soak {

namespace {

// Names a widget for messages: its object name, else its class name, and "nothing" for null so a
// missing focus can still be reported.
QString NameOf(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
}

QString Shortened(const QString& text)
{
    // Texts of up to 40 characters stay whole; a 3000-character paste shows its first 30
    // characters followed by "…(3000 chars)", which keeps failure lines readable for the long
    // inputs field_texts makes.
    return text.size() <= 40 ? text : text.left(30) + QStringLiteral("…(%1 chars)").arg(text.size());
}

QPoint PointIn(Dice& dice, const QRect& area)
{
    // Keeps 2 pixels from every edge: for a rect with left 0 and right 99, Between(2, 97) gives x
    // from 2 to 97.
    return {dice.Between(area.left() + 2, area.right() - 2), dice.Between(area.top() + 2, area.bottom() - 2)};
}

std::array<QRadioButton*, 3> RadioButtons(const TForm1& form)
{
    // The order matters: entry i is the button expected to be checked when CheckedKind reads
    // Kind(i).
    return {form.RadioButton1, form.RadioButton2, form.RadioButton3};
}

// Keeps the fixed order Edit1 to Edit4, filtered by enabled state; TypeIntoField needs at least
// one enabled field, ClickDisabledField takes the first greyed one.
std::vector<QLineEdit*> Edits(const TForm1& form, bool enabled)
{
    std::vector<QLineEdit*> edits;
    for (QLineEdit* const edit : {form.Edit1, form.Edit2, form.Edit3, form.Edit4})
        if (edit->isEnabled() == enabled)
            edits.push_back(edit);
    return edits;
}

QString PermittivityText(int row)
{
    // An empty text when the row has none; the size is passed explicitly because a string_view
    // need not end in a null character.
    const std::optional<std::string_view> text = calc::DielectricPermittivityText(row);
    return text ? QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())) : QString();
}

// Key by key, as typed; a character with no key of its own (Cyrillic) as the text of a key
// event, which is how a keyboard layout delivers it.
void TypeKeys(QWidget& target, const QString& text)
{
    for (const QChar c : text) {
        // ASCII goes through keyClick with a char so QtTest derives the key code; anything else
        // goes as the text of a Key_unknown event.
        if (c.unicode() < 0x80)
            QTest::keyClick(&target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void PressOn(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A null target is skipped, so keys pressed while nothing has the focus are simply lost.
    if (target)
        QTest::keyClick(target, key, modifiers);
}

QWidget* Focus()
{
    return QApplication::focusWidget();
}

// After a dialog the focus comes back once the platform has activated the window again, which
// may take a few turns of the event loop.
bool FocusReturnsTo(const QWidget* control)
{
    // False only once Settle's default wait of 2000 ms has passed without the focus coming back.
    return Settle([control] { return Focus() == control; });
}

// Tab until `target` has the focus, as a user would walk there; false if it is never reached.
bool TabTo(const QWidget* target)
{
    // At most 10 presses, each sent to whatever has the focus then; if the focus is lost PressOn
    // sends nothing and the result is false.
    for (int step = 0; step < 10 && Focus() != target; ++step)
        PressOn(Focus(), Qt::Key_Tab);
    return Focus() == target;
}

}  // namespace

SoakUser::SoakUser(Dice& dice, DialogCloser& closer, QChar separator)
    : dice_(dice), closer_(closer), separator_(separator), oracle_(separator)
{
}

QString SoakUser::Act(TForm1& form, QStringList& problems)
{
    // Cleared here so that ClosedWindow speaks of this action only.
    closed_ = false;
    // The weights add up to 105, so typing comes about 29 times in 100 actions and exiting about
    // once in 105; their order matches the cases below.
    switch (dice_.Weighted({30, 2, 20, 15, 8, 5, 8, 5, 6, 2, 3, 1})) {
    case 0: return TypeIntoField(form, problems);
    case 1: return ClickDisabledField(form, problems);
    case 2: return KeyOnFocus(form, problems);
    case 3: return Calculate(form, problems);
    case 4: return ClickRadioButton(form, problems);
    case 5: return ArrowsInGroup(form, problems);
    case 6: return ClickMaterial(form, problems);
    case 7: return KeysInList(form, problems);
    case 8: return Tab(form, problems);
    case 9: return Credits(form, problems);
    case 10: return MoveMouse(form, problems);
    default: return Exit(form, problems);
    }
}

QString SoakUser::TypeIntoField(TForm1& form, QStringList& problems)
{
    const std::vector<QLineEdit*> edits = Edits(form, true);
    QLineEdit& edit = *edits[static_cast<std::size_t>(dice_.Below(static_cast<int>(edits.size())))];
    // A click at a random point inside the field must give it the focus before the old text is
    // selected.
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, PointIn(dice_, edit.rect()));
    if (Focus() != &edit)
        problems << QStringLiteral("a click into %1 left the focus on %2").arg(NameOf(&edit), NameOf(Focus()));

    const FieldText typed = MakeFieldText(dice_, separator_);
    // The whole old text goes, selected the way users select it.
    if (dice_.OneIn(2)) {
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    } else {
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClick(&edit, Qt::Key_End, Qt::ShiftModifier);
    }
    QString how = QStringLiteral("typed");
    // An empty text empties the field; with nothing selected (the field was already empty) no key
    // is pressed and the expected result is still empty.
    if (typed.text.isEmpty()) {
        how = QStringLiteral("emptied");
        if (edit.hasSelectedText())
            QTest::keyClick(&edit, dice_.Pick({Qt::Key_Backspace, Qt::Key_Delete}));
    } else if (typed.pasted) {
        how = QStringLiteral("pasted");
        // The whole text arrives in one paste, however many thousands of characters it has.
        QGuiApplication::clipboard()->setText(typed.text);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        TypeKeys(edit, typed.text);
    }
    // The field must read exactly what was entered; a dropped, rejected or altered character shows
    // up here.
    if (edit.text() != typed.text)
        problems << QStringLiteral("%1 reads \"%2\" after \"%3\" was %4")
                        .arg(NameOf(&edit), Shortened(edit.text()), Shortened(typed.text), how);
    return QStringLiteral("%1 \"%2\" into %3").arg(how, Shortened(typed.text), NameOf(&edit));
}

QString SoakUser::ClickDisabledField(TForm1& form, QStringList& problems)
{
    const std::vector<QLineEdit*> edits = Edits(form, false);
    // All four fields enabled is no problem, only nothing to do.
    if (edits.empty())
        return QStringLiteral("found no greyed field to click");
    QLineEdit& edit = *edits.front();
    const QWidget* const focus = Focus();
    const QString text = edit.text();
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, PointIn(dice_, edit.rect()));
    // A click on a greyed field must neither take the focus nor touch its text.
    if (Focus() != focus)
        problems << QStringLiteral("a click on the greyed %1 moved the focus to %2").arg(NameOf(&edit), NameOf(Focus()));
    if (edit.text() != text)
        problems << QStringLiteral("the greyed %1 changed its text").arg(NameOf(&edit));
    return QStringLiteral("clicked the greyed %1").arg(NameOf(&edit));
}

QString SoakUser::KeyOnFocus(TForm1& form, QStringList& problems)
{
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const Press kPresses[] = {
        {Qt::Key_Return, Qt::NoModifier, "Enter"},          {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Return, Qt::ShiftModifier, "Shift+Enter"}, {Qt::Key_Return, Qt::ControlModifier, "Ctrl+Enter"},
        {Qt::Key_Return, Qt::AltModifier, "Alt+Enter"},     {Qt::Key_Space, Qt::NoModifier, "space"},
        {Qt::Key_Escape, Qt::NoModifier, "Esc"},            {Qt::Key_Left, Qt::NoModifier, "Left"},
        {Qt::Key_Right, Qt::NoModifier, "Right"},           {Qt::Key_Up, Qt::NoModifier, "Up"},
        {Qt::Key_Down, Qt::NoModifier, "Down"},             {Qt::Key_Home, Qt::NoModifier, "Home"},
        {Qt::Key_End, Qt::NoModifier, "End"},               {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "Delete"},         {Qt::Key_A, Qt::AltModifier, "Alt+A"},
        {Qt::Key_5, Qt::NoModifier, "5"},
    };
    // Each entry is equally likely, one in 17.
    const Press& press = kPresses[dice_.Below(static_cast<int>(std::size(kPresses)))];
    QWidget* const focus = Focus();
    if (!focus) {
        problems << QStringLiteral("no control has the focus");
        return QStringLiteral("found no focus for %1").arg(QLatin1String(press.name));
    }
    const QString did = QStringLiteral("%1 on %2").arg(QLatin1String(press.name), NameOf(focus));
    const auto key = [focus, &press] { QTest::keyClick(focus, press.key, press.modifiers); };

    const bool enter = press.key == Qt::Key_Return || press.key == Qt::Key_Enter;
    // Only Shift, Ctrl and Alt count; keypad Enter carries KeypadModifier and is still bare.
    const bool bare = !(press.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    const bool onExit = focus == form.BitBtn2;
    // Bare Enter on any control, or space on either button, presses a button: on BitBtn2 it must
    // close the window, elsewhere it must start one calculation. Shift+Enter on a field falls
    // through to the quiet checks below.
    if ((enter && bare) || (press.key == Qt::Key_Space && (focus == form.BitBtn1 || onExit))) {
        if (onExit) {
            JudgeExit(form, key, problems);
        } else {
            JudgeCalculation(form, 1, key, problems);
            if (!FocusReturnsTo(focus))
                problems << QStringLiteral("%1 moved the focus to %2").arg(did, NameOf(Focus()));
        }
        return did;
    }

    auto* const edit = qobject_cast<QLineEdit*>(focus);
    const QString text = edit ? edit->text() : QString();
    // Field text and checked kind are taken before the key so the keys that must do nothing can be
    // checked against them.
    const std::optional<Kind> kind = CheckedKind(form);
    JudgeQuiet(form, key, problems);
    // Alt with a letter is no shortcut here and types nothing; Esc and Enter with a modifier
    // do nothing at all.
    const bool nothing = press.key == Qt::Key_Escape || press.modifiers == Qt::AltModifier || enter;
    if (nothing && edit && edit->text() != text)
        problems << QStringLiteral("%1 changed the field to \"%2\"").arg(did, Shortened(edit->text()));
    if (nothing && CheckedKind(form) != kind)
        problems << QStringLiteral("%1 changed the kind of line").arg(did);
    return did;
}

QString SoakUser::Calculate(TForm1& form, QStringList& problems)
{
    // One in six is a double click, two in six Enter on the focus, three in six a click; cases 1
    // and 2 become a click when nothing has the focus or it is on BitBtn2, where Enter would exit.
    switch (dice_.Below(6)) {
    case 0:
        JudgeCalculation(form, 2, [&form] {
            const QPoint centre = form.BitBtn1->mapTo(&form, form.BitBtn1->rect().center());
            // Sent to the window at the button's centre in form coordinates, and judged as two
            // calculations.
            QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        }, problems);
        // The second click can come before the activation the first dialog took has come back;
        // the window must still end up active, with the focus where it was.
        if (!Settle([&form] { return form.isActiveWindow(); }))
            problems << QStringLiteral("the window did not become active again after a double click");
        return QStringLiteral("double-clicked Расчет");
    case 1:
    case 2:
        if (QWidget* const focus = Focus(); focus && focus != form.BitBtn2) {
            JudgeCalculation(form, 1, [focus] { QTest::keyClick(focus, Qt::Key_Return); }, problems);
            if (!FocusReturnsTo(focus))
                problems << QStringLiteral("Enter moved the focus from %1 to %2").arg(NameOf(focus), NameOf(Focus()));
            return QStringLiteral("pressed Enter on %1").arg(NameOf(focus));
        }
        [[fallthrough]];
    default:
        JudgeCalculation(form, 1, [&form, this] {
            QTest::mouseClick(form.BitBtn1, Qt::LeftButton, Qt::NoModifier, PointIn(dice_, form.BitBtn1->rect()));
        }, problems);
        return QStringLiteral("clicked Расчет");
    }
}

QString SoakUser::ClickRadioButton(TForm1& form, QStringList& problems)
{
    const int index = dice_.Below(3);
    QRadioButton* const radio = RadioButtons(form)[static_cast<std::size_t>(index)];
    // On the round mark or its caption, where a click checks the button.
    const QPoint at(dice_.Between(3, 60), radio->height() / 2);
    JudgeQuiet(form, [radio, at] { QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, at); }, problems);
    if (CheckedKind(form) != Kind(index))
        problems << QStringLiteral("a click on %1 did not check it").arg(NameOf(radio));
    if (Focus() != radio)
        problems << QStringLiteral("a click on %1 left the focus on %2").arg(NameOf(radio), NameOf(Focus()));
    return QStringLiteral("clicked %1").arg(NameOf(radio));
}

QString SoakUser::ArrowsInGroup(TForm1& form, QStringList& problems)
{
    const auto radios = RadioButtons(form);
    // With no button checked the walk starts from Kind::Coaxial; the click at (8,8) checks that
    // button and gives it the focus before any arrow.
    int index = static_cast<int>(CheckedKind(form).value_or(Kind::Coaxial));
    QTest::mouseClick(radios[static_cast<std::size_t>(index)], Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    QString keys;
    const int count = dice_.Between(1, 4);
    JudgeQuiet(form, [&] {
        for (int i = 0; i < count; ++i) {
            const Qt::Key key = dice_.Pick({Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right});
            const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
            // The model wraps around three buttons: forward adds 1, back adds 2, which is one step
            // back modulo 3. From index 2, Down gives 0; from 0, Up gives 2.
            index = (index + (forward ? 1 : 2)) % 3;
            keys += forward ? u'+' : u'-';
            PressOn(Focus(), key);
        }
    }, problems);
    QRadioButton* const expected = radios[static_cast<std::size_t>(index)];
    if (CheckedKind(form) != Kind(index) || Focus() != expected)
        problems << QStringLiteral("arrows %1 in the group ended on %2 with %3 focused, expected %4")
                        .arg(keys, NameOf(Focus()),
                             CheckedKind(form) ? NameOf(radios[static_cast<std::size_t>(*CheckedKind(form))]) : QStringLiteral("?"),
                             NameOf(expected));
    return QStringLiteral("arrows %1 in the kinds of line").arg(keys);
}

QString SoakUser::ClickMaterial(TForm1& form, QStringList& problems)
{
    TListBox& list = *form.ListBox1;
    const int row = dice_.Below(list.count());
    const bool ctrl = dice_.OneIn(8);
    // Compared before the click because a Ctrl+click on the selected row behaves differently.
    const bool wasSelected = list.ItemIndex() == row;
    const QString permittivity = form.Edit3->text();
    const QPoint at = list.visualItemRect(list.item(row)).center();
    JudgeQuiet(form, [&] { QTest::mouseClick(list.viewport(), Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier, at); },
               problems);
    // Ctrl+click on the selected material takes the selection away and writes nothing.
    const int expected = ctrl && wasSelected ? -1 : row;
    if (list.ItemIndex() != expected)
        problems << QStringLiteral("a click on material %1 left %2 selected").arg(row).arg(list.ItemIndex());
    // With the selection gone Edit3 must keep its old text; otherwise it must hold the
    // permittivity of the clicked row.
    const QString shouldRead = expected < 0 ? permittivity : PermittivityText(row);
    if (form.Edit3->text() != shouldRead)
        problems << QStringLiteral("after material %1 Edit3 reads \"%2\", not \"%3\"")
                        .arg(QString::number(row), Shortened(form.Edit3->text()), shouldRead);
    return QStringLiteral("%1clicked material %2").arg(ctrl ? QStringLiteral("Ctrl+") : QString()).arg(row);
}

QString SoakUser::KeysInList(TForm1& form, QStringList& problems)
{
    TListBox& list = *form.ListBox1;
    // Keys go to the list itself, so it must hold the focus first.
    if (!TabTo(&list)) {
        problems << QStringLiteral("Tab never reached the list (focus on %1)").arg(NameOf(Focus()));
        return QStringLiteral("tabbed towards the list");
    }
    QString keys;
    const int count = dice_.Between(1, 4);
    for (int i = 0; i < count; ++i) {
        const Qt::Key key =
            dice_.Pick({Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown});
        // Key names with a trailing space, collected for the messages and the return text.
        keys += QKeySequence(key).toString() + u' ';
        const int before = list.ItemIndex();
        const QString permittivity = form.Edit3->text();
        JudgeQuiet(form, [&list, key] { QTest::keyClick(&list, key); }, problems);
        const int after = list.ItemIndex();
        // Edit3 changes only when the row moved to a real row; Home on the first row keeps
        // whatever Edit3 held, even a typed text.
        const QString shouldRead = after != before && after >= 0 ? PermittivityText(after) : permittivity;
        if (form.Edit3->text() != shouldRead)
            problems << QStringLiteral("after %1in the list (row %2 to %3) Edit3 reads \"%4\", not \"%5\"")
                            .arg(keys, QString::number(before), QString::number(after), Shortened(form.Edit3->text()),
                                 shouldRead);
    }
    return QStringLiteral("keys %1in the list").arg(keys);
}

QString SoakUser::Tab(TForm1& form, QStringList& problems)
{
    QString keys;
    const int count = dice_.Between(1, 3);
    JudgeQuiet(form, [&] {
        for (int i = 0; i < count; ++i) {
            const bool back = dice_.OneIn(3);
            keys += back ? QStringLiteral("Shift+Tab ") : QStringLiteral("Tab ");
            PressOn(Focus(), back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }, problems);
    // Only edit fields, the list, the checked radio button and the two buttons are tab stops.
    const QWidget* const focus = Focus();
    const auto* const radio = qobject_cast<const QRadioButton*>(focus);
    // Reported when the focus is lost, on a group box, on an unchecked radio button or on a
    // disabled control.
    if (!focus || qobject_cast<const QGroupBox*>(focus) || (radio && !radio->isChecked()) || !focus->isEnabled())
        problems << QStringLiteral("%1landed on %2").arg(keys, NameOf(focus));
    // trimmed drops the last key name's trailing space.
    return keys.trimmed();
}

QString SoakUser::Credits(TForm1& form, QStringList& problems)
{
    const QString result = form.Label7->text();
    const QPoint centre = form.Label8->mapTo(&form, form.Label8->rect().center());
    // A double click on the call sign, sent through the window at Label8's centre in form
    // coordinates.
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    const QList<SeenDialog> dialogs = closer_.TakeSeen();
    // Exactly one dialog must come from one double click.
    if (dialogs.size() != 1) {
        problems << QStringLiteral("the double click on the call sign showed %1 dialogs").arg(dialogs.size());
    } else {
        const SeenDialog& dialog = dialogs.first();
        // It must be no error box, carry the credits text and caption, and show as plain text.
        if (dialog.errorBox || dialog.text != CreditsText() || dialog.caption != QStringLiteral("Фидерон2") ||
            !dialog.plainText)
            problems << QStringLiteral("the credits showed as \"%1\" / \"%2\"").arg(dialog.caption, dialog.text);
    }
    // Label7 holds the result, which the credits must leave alone.
    if (form.Label7->text() != result)
        problems << QStringLiteral("the credits changed Label7");
    return QStringLiteral("double-clicked the call sign, closed by %1")
        .arg(dialogs.isEmpty() ? QStringLiteral("nothing") : dialogs.first().closedBy);
}

QString SoakUser::MoveMouse(TForm1& form, QStringList& problems)
{
    // Now and then the pointer rests on the call sign long enough for its hint.
    if (dice_.OneIn(200)) {
        const QPoint centre = form.Label8->mapTo(&form, form.Label8->rect().center());
        JudgeQuiet(form, [&] {
            QTest::mouseMove(form.windowHandle(), centre);
            QTest::qWait(kHintPauseMs + 150);
        }, problems);
        return QStringLiteral("rested on the call sign (hint %1)")
            .arg(VisibleHint() ? QStringLiteral("shown") : QStringLiteral("not shown"));
    }
    // Anywhere in the form, 2 pixels from its edges.
    const QPoint at = PointIn(dice_, form.rect());
    JudgeQuiet(form, [&] { QTest::mouseMove(form.windowHandle(), at); }, problems);
    return QStringLiteral("moved the pointer to %1,%2").arg(at.x()).arg(at.y());
}

QString SoakUser::Exit(TForm1& form, QStringList& problems)
{
    // One in four each for the exit button and the close box, two in four for walking to the
    // button with Tab and pressing Enter or space on it.
    switch (dice_.Below(4)) {
    case 0:
        JudgeExit(form, [&form] { QTest::mouseClick(form.BitBtn2, Qt::LeftButton); }, problems);
        return QStringLiteral("clicked Выход");
    case 1:
        // Closing through the QWindow as the platform's close box would.
        JudgeExit(form, [&form] { form.windowHandle()->close(); }, problems);
        return QStringLiteral("closed the window by its close box");
    default: {
        if (!TabTo(form.BitBtn2)) {
            problems << QStringLiteral("Tab never reached Выход (focus on %1)").arg(NameOf(Focus()));
            return QStringLiteral("tabbed towards Выход");
        }
        const Qt::Key key = dice_.Pick({Qt::Key_Return, Qt::Key_Space});
        JudgeExit(form, [&form, key] { QTest::keyClick(form.BitBtn2, key); }, problems);
        return key == Qt::Key_Return ? QStringLiteral("Enter on Выход") : QStringLiteral("space on Выход");
    }
    }
}

void SoakUser::JudgeCalculation(TForm1& form, int presses, const std::function<void()>& press, QStringList& problems)
{
    // Inputs are read before the press so the oracle judges against what the fields held when the
    // user pressed.
    const CalculationInputs inputs = CalculationInputs::Of(form);
    const QString before = form.Label7->text();
    press();
    // Every dialog seen since the last take goes to the oracle along with the result text.
    problems << oracle_.Judge(inputs, presses, before, form.Label7->text(), closer_.TakeSeen());
}

void SoakUser::JudgeExit(TForm1& form, const std::function<void()>& press, QStringList& problems)
{
    press();
    if (const QList<SeenDialog> dialogs = closer_.TakeSeen(); !dialogs.isEmpty())
        problems << QStringLiteral("closing the window asked \"%1\"").arg(dialogs.first().text);
    // Taken from visibility; the soak loop replaces the window when this is true.
    closed_ = !form.isVisible();
    if (!closed_)
        problems << QStringLiteral("the window is still open");
}

void SoakUser::JudgeQuiet(TForm1& form, const std::function<void()>& press, QStringList& problems)
{
    // Label7 holds the calculation's result, so any action that calculates nothing must leave it
    // unchanged.
    const QString before = form.Label7->text();
    press();
    if (const QList<SeenDialog> dialogs = closer_.TakeSeen(); !dialogs.isEmpty())
        problems << QStringLiteral("a dialog opened: \"%1\"").arg(Shortened(dialogs.first().text));
    if (form.Label7->text() != before)
        problems << QStringLiteral("Label7 changed to \"%1\"").arg(Shortened(form.Label7->text()));
}

}  // namespace soak
