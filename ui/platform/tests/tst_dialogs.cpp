// The error box and the plain message dialog: texts, captions, layout, keys and modality.

#include "modal_script.h"
#include "platform/dialogs.h"
#include "platform/message_layout.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const QString kTitle = QStringLiteral("Фидерон2");

// Returns the single descendant of type T, searching recursively, or null when there is none or
// more than one; callers then leave their fields unread.
template <class T>
T* OnlyChild(QWidget& parent)
{
    // findChildren searches the whole subtree, so a label nested inside a layout widget still
    // counts.
    const QList<T*> found = parent.findChildren<T*>();
    return found.size() == 1 ? found.front() : nullptr;
}

// What the tests look at in a plain message dialog, taken while it is up.
struct MessageSeen {
    QString title;
    bool iconEmpty = false;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::WindowFlags flags;
    QSize size, minimumSize, maximumSize;
    QRect frame;
    QString labelText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    bool labelWraps = false;
    QRect labelGeometry;
    QString buttonText;
    QRect buttonGeometry;
    bool buttonDefault = false;
    int buttons = 0;
};

// Copies everything at once while the dialog is still up; after it closes, its widgets may be
// gone, so the tests compare these copies instead.
MessageSeen Look(QWidget& dialog)
{
    MessageSeen seen;
    seen.title = dialog.windowTitle();
    seen.iconEmpty = dialog.windowIcon().isNull();
    seen.modality = dialog.windowModality();
    seen.flags = dialog.windowFlags();
    seen.size = dialog.size();
    seen.minimumSize = dialog.minimumSize();
    seen.maximumSize = dialog.maximumSize();
    seen.frame = dialog.frameGeometry();
    // Counts every push button, not just the one OnlyChild finds, so a second button shows up here
    // as a count of 2.
    seen.buttons = int(dialog.findChildren<QPushButton*>().size());
    if (const QLabel* const label = OnlyChild<QLabel>(dialog)) {
        seen.labelText = label->text();
        seen.labelFormat = label->textFormat();
        seen.labelWraps = label->wordWrap();
        seen.labelGeometry = label->geometry();
    }
    if (const QPushButton* const button = OnlyChild<QPushButton>(dialog)) {
        seen.buttonText = button->text();
        seen.buttonGeometry = button->geometry();
        seen.buttonDefault = button->isDefault();
    }
    return seen;
}

// Does nothing unless there is exactly one button.
void ClickOk(QWidget& dialog)
{
    if (QPushButton* const button = OnlyChild<QPushButton>(dialog))
        QTest::mouseClick(button, Qt::LeftButton);
}

// seen is read after ShowMessage returns, so this relies on the script's callback having run
// during that call; the script is therefore built before the call.
MessageSeen ShowMessageAndLook(const QString& text)
{
    MessageSeen seen;
    const ModalScript script([&](QWidget& dialog) {
        seen = Look(dialog);
        ClickOk(dialog);
    });
    ShowMessage(text);
    return seen;
}

QRect Screen()
{
    // Both the wrap width and the centring checks use the primary screen's full geometry.
    return QGuiApplication::primaryScreen()->geometry();
}

// Exactly 52 letters, so the advance of this string divided by 52 is the font's average character
// width, truncated by the integer division.
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void fullStop_data();
    void fullStop();
    void mulDiv_data();
    void mulDiv();
    void errorBox_data();
    void errorBox();
    void messageLayout_data();
    void messageLayout();
    void messageWrapsWithinHalfTheScreen_data();
    void messageWrapsWithinHalfTheScreen();
    void messageShowsTextUnchanged_data();
    void messageShowsTextUnchanged();
    void messageCloses_data();
    void messageCloses();
    void dialogReturnsToActiveWindow_data();
    void dialogReturnsToActiveWindow();
};

// The rows show the rule: a full stop is added only when the last character's code is above that
// of the full stop. Colon and slash are above it, so they get one; space, apostrophe, parenthesis,
// comma and hyphen are below it, and a final full stop is equal to it, so none is added. Empty
// text stays empty.
void DialogsTest::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("digit") << "value 5" << "value 5.";
    QTest::newRow("colon, the first above the full stop") << "note:" << "note:.";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("closing parenthesis") << "(see above)" << "(see above)";
    QTest::newRow("space") << "trailing " << "trailing ";
    QTest::newRow("comma") << "a," << "a,";
    QTest::newRow("hyphen") << "a-" << "a-";
    QTest::newRow("apostrophe") << "'abc'" << "'abc'";
    QTest::newRow("slash, just above") << "a/" << "a/.";
    QTest::newRow("Cyrillic") << "Не могу посчитать" << "Не могу посчитать.";
    QTest::newRow("non-ASCII punctuation") << "wait…" << "wait….";
    QTest::newRow("empty") << "" << "";
}

void DialogsTest::fullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(WithFullStop(message), shown);
}

// The rows show that MulDiv returns number × numerator / denominator rounded to the nearest
// integer, with halves going upward. For example, 50 × 7 / 4 = 87.5 gives 88, and -3 × 1 / 2 =
// -1.5 gives -1, not -2.
void DialogsTest::mulDiv_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("result");
    QTest::newRow("exact") << 8 << 7 << 4 << 14;
    QTest::newRow("half rounds up") << 50 << 7 << 4 << 88;
    QTest::newRow("odd half rounds up too") << 5 << 1 << 2 << 3;
    QTest::newRow("below half rounds down") << 10 << 13 << 8 << 16;
    QTest::newRow("above half rounds up") << 14 << 13 << 8 << 23;
    QTest::newRow("zero") << 0 << 9 << 4 << 0;
    QTest::newRow("negative half rounds upward") << -3 << 1 << 2 << -1;
    QTest::newRow("negative below half") << -7 << 1 << 4 << -2;
    // 46341 × 46341 = 2147488281 is above the int maximum of 2147483647, so the expected 46341
    // holds only if the intermediate product is not kept in an int.
    QTest::newRow("product beyond int") << 46341 << 46341 << 46341 << 46341;
}

void DialogsTest::mulDiv()
{
    QFETCH(int, number);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, result);
    QCOMPARE(MulDiv(number, numerator, denominator), result);
}

void DialogsTest::errorBox_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("conversion") << "'abc' is not a valid floating point value"
                                << "'abc' is not a valid floating point value.";
    QTest::newRow("empty field") << "'' is not a valid floating point value"
                                 << "'' is not a valid floating point value.";
    QTest::newRow("markup shows literally") << "'<b>x</b>' is not a valid floating point value"
                                            << "'<b>x</b>' is not a valid floating point value.";
    QTest::newRow("already ends in a full stop") << "Done." << "Done.";
    QTest::newRow("empty") << "" << "";
}

void DialogsTest::errorBox()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);

    QString title, text, labelText;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    qsizetype buttons = 0;
    Qt::WindowModality modality = Qt::NonModal;
    // Only a QMessageBox is inspected; for any other dialog every captured value keeps its default
    // and the comparisons below fail.
    const ModalScript script([&](QWidget& dialog) {
        auto* const box = qobject_cast<QMessageBox*>(&dialog);
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        icon = box->icon();
        standardButtons = box->standardButtons();
        buttons = box->buttons().size();
        modality = box->windowModality();
        // The label that shows the message, as the user sees it.
        for (const QLabel* const label : box->findChildren<QLabel*>()) {
            // A label is accepted only when it is plain text and shows exactly the expected
            // string, so a rich-text rendering leaves labelText empty.
            if (label->textFormat() == Qt::PlainText && label->text() == shown)
                labelText = label->text();
        }
        // Clicking OK closes the box, which lets ShowErrorBox return.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ShowErrorBox(message);

    // Guards against the box never appearing, since some defaults (the empty row's texts) would
    // otherwise compare equal.
    QVERIFY(script.Acted());
    QCOMPARE(title, kTitle);
    QCOMPARE(text, shown);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(labelText, shown);
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(buttons, 1);
    QCOMPARE(modality, Qt::ApplicationModal);
}

void DialogsTest::messageLayout_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");
    QFont sans(QStringLiteral("DejaVu Sans"));
    sans.setPixelSize(11);
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPixelSize(17);
    QTest::newRow("short text, the button is wider") << sans << "Не могу посчитать";
    QTest::newRow("credits") << sans << "Отдельное спасибо qx7lem. По всем вопросоам обращайтесь qz0ovk@example.org";
    QTest::newRow("larger font") << serif << "Не могу посчитать";
    QTest::newRow("tab expands") << sans << "a\tb";
    QTest::newRow("two lines") << serif << "first\nsecond line";
}

// The dialog's measures come from the font's base units, computed here from the font itself.
void DialogsTest::messageLayout()
{
    QFETCH(QFont, font);
    QFETCH(QString, text);
    // Sets the font only for widgets whose class is QMessageBox, so the dialog is laid out with
    // this row's font while the rest of the test is not.
    QApplication::setFont(font, "QMessageBox");

    const QFontMetrics metrics(font);
    // x is the average character width. For example, with x = 6 and y = 13: marginX = 12, marginY
    // = 13, gap = 130 / 8 = 16.25 → 16, buttonHeight = 182 / 8 = 22.75 → 23, and buttonWidth is
    // the larger of 75 and the width of "OK" plus 8.
    const int x = metrics.horizontalAdvance(kLetters) / 52;
    const int y = metrics.height();
    const int marginX = MulDiv(8, x, 4), marginY = MulDiv(8, y, 8), gap = MulDiv(10, y, 8);
    const int buttonWidth = qMax(MulDiv(50, x, 4), metrics.horizontalAdvance(QStringLiteral("OK")) + 8);
    const int buttonHeight = MulDiv(14, y, 8);
    // Wrapping is limited to half the screen width; the height of 100000 is large enough that only
    // the width limits the text.
    const QRect textRect = metrics.boundingRect(QRect(0, 0, Screen().width() / 2, 100000),
                                                Qt::TextWordWrap | Qt::TextExpandTabs, text);
    const QSize client(qMax(textRect.width(), buttonWidth) + 2 * marginX,
                       textRect.height() + gap + buttonHeight + 2 * marginY);

    const MessageSeen seen = ShowMessageAndLook(text);
    // Puts the QMessageBox font back to the application default so the next row measures with its
    // own font.
    QApplication::setFont(QApplication::font(), "QMessageBox");

    QCOMPARE(seen.size, client);
    QCOMPARE(seen.minimumSize, client);  // fixed size: the user cannot resize it
    QCOMPARE(seen.maximumSize, client);
    QCOMPARE(seen.labelGeometry, QRect(marginX, marginY, textRect.width(), textRect.height()));
    QCOMPARE(seen.buttonGeometry, QRect((client.width() - buttonWidth) / 2, marginY + textRect.height() + gap,
                                        buttonWidth, buttonHeight));
    // The frame, including decorations, must be centred on the primary screen; the integer
    // division truncates odd leftovers.
    QCOMPARE(seen.frame.topLeft(), QPoint((Screen().width() - seen.frame.width()) / 2,
                                          (Screen().height() - seen.frame.height()) / 2));
    QCOMPARE(seen.title, kTitle);
    QVERIFY(seen.iconEmpty);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QVERIFY(seen.flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!seen.flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!seen.flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(seen.buttonText, QStringLiteral("OK"));
    QVERIFY(seen.buttonDefault);
}

void DialogsTest::messageWrapsWithinHalfTheScreen_data()
{
    QTest::addColumn<int>("words");
    QTest::newRow("a paragraph") << 60;
    QTest::newRow("a long paragraph") << 400;
}

void DialogsTest::messageWrapsWithinHalfTheScreen()
{
    QFETCH(int, words);
    QStringList list;
    for (int i = 0; i < words; ++i)
        list << QStringLiteral("слово%1").arg(i);
    const QString text = list.join(u' ');

    // The expected margin is taken from MessageFont(), the same font the dialog measures with, so
    // the width bound matches the dialog's own arithmetic.
    const QFontMetrics metrics(MessageFont());
    const int half = Screen().width() / 2;
    const int marginX = MulDiv(8, metrics.horizontalAdvance(kLetters) / 52, 4);
    const MessageSeen seen = ShowMessageAndLook(text);

    QVERIFY(seen.labelWraps);
    // The failure message shows the measured width.
    QVERIFY2(seen.labelGeometry.width() <= half, qPrintable(QString::number(seen.labelGeometry.width())));
    QVERIFY(seen.size.width() <= half + 2 * marginX);
    // Both row lengths are long enough to need at least three lines at half the screen width.
    QVERIFY(seen.labelGeometry.height() >= 3 * metrics.height());
    // Each word stays whole: the label's wrapping fits the measured height.
    QCOMPARE(metrics.boundingRect(QRect(0, 0, seen.labelGeometry.width(), 1 << 20), Qt::TextWordWrap, text).height(),
             seen.labelGeometry.height());
}

void DialogsTest::messageShowsTextUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("refusal, no full stop added") << "Не могу посчитать";
    QTest::newRow("markup is not interpreted") << "<b>bold</b> &amp;";
    QTest::newRow("ends in a letter") << "Отдельное спасибо qx7lem. По всем вопросоам обращайтесь a@b.c";
}

void DialogsTest::messageShowsTextUnchanged()
{
    QFETCH(QString, text);
    const MessageSeen seen = ShowMessageAndLook(text);
    QCOMPARE(seen.labelText, text);
    QCOMPARE(seen.labelFormat, Qt::PlainText);
}

namespace {

// The rows store these as int, which needs no metatype registration for the data column.
enum class Closing { Return, Enter, KeypadEnter, Escape, Click, CloseBox, ShiftReturn, CtrlEscape, AltEnter };

}  // namespace

void DialogsTest::messageCloses_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Return") << int(Closing::Return) << true;
    QTest::newRow("Enter") << int(Closing::Enter) << true;
    QTest::newRow("keypad Enter") << int(Closing::KeypadEnter) << true;
    QTest::newRow("Esc") << int(Closing::Escape) << true;
    QTest::newRow("click on OK") << int(Closing::Click) << true;
    QTest::newRow("close box") << int(Closing::CloseBox) << true;
    QTest::newRow("Shift+Return does nothing") << int(Closing::ShiftReturn) << false;
    QTest::newRow("Ctrl+Esc does nothing") << int(Closing::CtrlEscape) << false;
    QTest::newRow("Alt+Enter does nothing") << int(Closing::AltEnter) << false;
}

void DialogsTest::messageCloses()
{
    QFETCH(int, action);
    QFETCH(bool, closes);

    bool closedByAction = false;
    bool acted = false;
    const ModalScript script([&](QWidget& dialog) {
        // Keys go to the focused widget, which is where a real key press would land; the dialog
        // itself is used when nothing has focus.
        QWidget* const target = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
        const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(target, k, m); };
        switch (Closing(action)) {
        case Closing::Return: key(Qt::Key_Return); break;
        case Closing::Enter: key(Qt::Key_Enter); break;
        case Closing::KeypadEnter: key(Qt::Key_Enter, Qt::KeypadModifier); break;
        case Closing::Escape: key(Qt::Key_Escape); break;
        case Closing::Click: ClickOk(dialog); break;
        case Closing::CloseBox: dialog.close(); break;
        case Closing::ShiftReturn: key(Qt::Key_Return, Qt::ShiftModifier); break;
        case Closing::CtrlEscape: key(Qt::Key_Escape, Qt::ControlModifier); break;
        case Closing::AltEnter: key(Qt::Key_Enter, Qt::AltModifier); break;
        }
        acted = true;
        // Visibility is read right after the action; a dialog that stayed open is closed with OK
        // so ShowMessage returns and the next row starts with no modal dialog.
        closedByAction = !dialog.isVisible();
        if (!closedByAction)
            ClickOk(dialog);
    });
    ShowMessage(QStringLiteral("Не могу посчитать"));
    QVERIFY(acted);
    QCOMPARE(closedByAction, closes);
    // Whatever the action, no modal widget may be left behind.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void DialogsTest::dialogReturnsToActiveWindow_data()
{
    QTest::addColumn<bool>("errorBox");
    QTest::newRow("plain message dialog") << false;
    QTest::newRow("error box") << true;
}

// While the dialog is up the window takes no input; afterwards it is active again with the focus
// where it was, and an edit field does not select its text as it would when tabbed into.
void DialogsTest::dialogReturnsToActiveWindow()
{
    QFETCH(bool, errorBox);
    QWidget window;
    auto* const layout = new QVBoxLayout(&window);
    auto* const first = new QLineEdit(QStringLiteral("1"), &window);
    auto* const second = new QLineEdit(QStringLiteral("2"), &window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // MouseFocusReason keeps QLineEdit from selecting its text, which it does when focus arrives
    // by Tab; the last check depends on this.
    second->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), second);

    bool windowBlocked = false;
    const ModalScript script([&](QWidget& dialog) {
        // Through the window system, as a user's click comes; the dialog blocks it.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, first->geometry().center());
        // If the click had reached the window, focus would have moved to first; it staying on
        // second shows the dialog blocked the input.
        windowBlocked = window.focusWidget() == second;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Falls back to closing directly if Escape left the dialog open, so the Show call returns
        // either way.
        if (dialog.isVisible())
            dialog.close();
    });
    if (errorBox)
        ShowErrorBox(QStringLiteral("Floating point overflow"));
    else
        ShowMessage(QStringLiteral("Не могу посчитать"));

    QVERIFY(windowBlocked);
    // Activation comes back asynchronously through the window system, so it is polled rather than
    // read once.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::focusWidget(), second);
    QVERIFY(!second->hasSelectedText());
}

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
