// What the window does under the mouse: switching the kind of line, choosing a material, the two
// buttons and the call sign in the corner.

#include "window_test.h"

#include "credits.h"
#include "controls/tbitbtn.h"
#include "controls/timage.h"
#include "modal_closer.h"
#include "tlabel.h"
#include "tlistbox.h"
#include "unit1.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

namespace {

// Expected Label4 texts, indexed like the radio buttons: 0 coaxial, 1 symmetric, 2 single wire.
const QString kCoaxialFormula = QStringLiteral("Z=(60/sqrt(e))*ln(d1/d2)");
const QString kSymmetricFormula = QStringLiteral("Z=(120/sqrt(e))*ln((2*d1)/d2)");
const QString kSingleWireFormula = QStringLiteral("Z=60*ln((4*h)/d1)");

QRadioButton* Radio(TForm1& form, int index)
{
    return std::array{form.RadioButton1, form.RadioButton2, form.RadioButton3}.at(static_cast<std::size_t>(index));
}

// Item views take the mouse on their viewport, so the click goes there, at the centre of the row's
// rectangle; modifiers allow a Ctrl+click.
void ClickItem(TListBox& list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualItemRect(list.item(row)).center());
}

}  // namespace

// Each test gets a fresh form from init, shown active, and destroyed in cleanup.
class TestBehaviour : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form_ = std::make_unique<TForm1>();
        QVERIFY(ShowActive(*form_));
    }
    void cleanup() { form_.reset(); }

    void lineKindConfiguration_data();
    void lineKindConfiguration();
    void switchingKeepsTextsAndResult();
    void clickOnCheckedRadioButtonRunsNothing();
    void spaceChecksFocusedRadioButton();

    void materialClickFillsPermittivity_data();
    void materialClickFillsPermittivity();
    void sameMaterialAgainOverwritesEdit();
    void clickThatLeavesNothingSelectedChangesNothing();
    void materialInSingleWireKind();
    void keyboardSelectionFillsPermittivityAtEachStep();
    void materialChoiceDoesNotCalculate();

    void calculateButtonDoubleClickCalculatesTwice();
    void exitButtonClosesWithoutQuestion();
    void closeBoxClosesWithoutQuestion();

    void callSignDoubleClickShowsCredits();
    void callSignIgnoresOtherClicks();

private:
    std::unique_ptr<TForm1> form_;
};

// The three kinds of line, each reached from each of the others.
void TestBehaviour::lineKindConfiguration_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("edit2Enabled");
    // Only the single wire (index 2) disables Edit2 and enables Edit4; the visible picture has the
    // same index as the kind.
    QTest::addColumn<int>("visiblePicture");

    const QString formulas[] = {kCoaxialFormula, kSymmetricFormula, kSingleWireFormula};
    const char* const names[] = {"coaxial", "symmetric", "single wire"};
    // Three kinds with the diagonal left out give six rows, such as "coaxial -> symmetric".
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to)
            if (from != to)
                QTest::addRow("%s -> %s", names[from], names[to]) << from << to << formulas[to] << (to != 2) << to;
}

void TestBehaviour::lineKindConfiguration()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, formula);
    QFETCH(bool, edit2Enabled);
    QFETCH(int, visiblePicture);

    TForm1& f = *form_;
    // The form starts on coaxial, so from 0 needs no click, and a click on the checked button
    // would run nothing.
    if (from != 0)
        QTest::mouseClick(Radio(f, from), Qt::LeftButton);
    QTest::mouseClick(Radio(f, to), Qt::LeftButton);

    for (int index = 0; index < 3; ++index)
        QCOMPARE(Radio(f, index)->isChecked(), index == to);
    QCOMPARE(f.Label4->text(), formula);
    // The formula label keeps one fixed rectangle, in its parent's coordinates, whatever the
    // formula's length.
    QCOMPARE(f.Label4->geometry(), QRect(0, 0, 408, 20));
    // Edit2 with Label2 and Edit4 with Label9 are always enabled in opposite states: d for the
    // two-conductor kinds, H for the single wire.
    QCOMPARE(f.Edit2->isEnabled(), edit2Enabled);
    QCOMPARE(f.Label2->isEnabled(), edit2Enabled);
    QCOMPARE(f.Edit4->isEnabled(), !edit2Enabled);
    QCOMPARE(f.Label9->isEnabled(), !edit2Enabled);
    // isVisible is meaningful only because init has shown the form.
    QCOMPARE(f.Image1->isVisible(), visiblePicture == 0);
    QCOMPARE(f.Image2->isVisible(), visiblePicture == 1);
    QCOMPARE(f.Image3->isVisible(), visiblePicture == 2);
    // Never touched by a switch of kind.
    QVERIFY(f.Edit1->isEnabled());
    QVERIFY(f.Edit3->isEnabled());
    QVERIFY(f.Label1->isEnabled());
    QVERIFY(f.Label3->isEnabled());
}

void TestBehaviour::switchingKeepsTextsAndResult()
{
    TForm1& f = *form_;
    f.Edit1->setText(QStringLiteral("7"));
    f.Edit2->setText(QStringLiteral("8"));
    f.Edit3->setText(QStringLiteral("9"));
    f.Edit4->setText(QStringLiteral("10"));
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    const QString result = f.Label7->text();
    QVERIFY(!result.isEmpty());
    // A material click rewrites Edit3, so its text is read after the click, not taken from the
    // typed 9.
    ClickItem(*f.ListBox1, 4);
    const QString permittivity = f.Edit3->text();

    QTest::mouseClick(f.RadioButton3, Qt::LeftButton);
    QTest::mouseClick(f.RadioButton2, Qt::LeftButton);
    // Passing through single wire and landing on symmetric disables H again, but keeps its text.
    QVERIFY(!f.Edit4->isEnabled());
    QCOMPARE(f.Edit1->text(), QStringLiteral("7"));
    QCOMPARE(f.Edit2->text(), QStringLiteral("8"));
    QCOMPARE(f.Edit3->text(), permittivity);
    QCOMPARE(f.Edit4->text(), QStringLiteral("10"));
    QCOMPARE(f.Label7->text(), result);
    QCOMPARE(f.ListBox1->ItemIndex(), 4);
}

// The handler would put back the coaxial formula; a caption changed behind its back shows
// whether it ran.
void TestBehaviour::clickOnCheckedRadioButtonRunsNothing()
{
    TForm1& f = *form_;
    // setCaption puts the marker in place; a run of the handler would replace it with the coaxial
    // formula.
    f.Label4->setCaption(QStringLiteral("marker"));
    QTest::mouseClick(f.RadioButton1, Qt::LeftButton);
    QVERIFY(f.RadioButton1->isChecked());
    QCOMPARE(f.Label4->text(), QStringLiteral("marker"));
    QTest::mouseClick(f.RadioButton2, Qt::LeftButton);
    QCOMPARE(f.Label4->text(), kSymmetricFormula);
}

void TestBehaviour::spaceChecksFocusedRadioButton()
{
    TForm1& f = *form_;
    f.RadioButton3->setFocus(Qt::OtherFocusReason);
    PressKey(Qt::Key_Space);
    QVERIFY(f.RadioButton3->isChecked());
    QVERIFY(!f.RadioButton1->isChecked());
    QCOMPARE(f.Label4->text(), kSingleWireFormula);
    QVERIFY(f.Edit4->isEnabled());

    f.Label4->setCaption(QStringLiteral("marker"));
    // Space on a checked radio button changes nothing, so the handler stays idle.
    PressKey(Qt::Key_Space);  // already checked: nothing runs
    QCOMPARE(f.Label4->text(), QStringLiteral("marker"));
}

void TestBehaviour::materialClickFillsPermittivity_data()
{
    // Texts are compared literally, always with a comma, so a trailing zero such as the one in row
    // 10 must survive.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("permittivity");
    QTest::newRow("Воздух") << 0 << "1";
    QTest::newRow("Полиэтилен") << 2 << "2,2";
    QTest::newRow("Стеатит keeps its trailing zero") << 10 << "5,0";
    QTest::newRow("Ультрафарфор") << 13 << "8,5";
}

void TestBehaviour::materialClickFillsPermittivity()
{
    QFETCH(int, row);
    QFETCH(QString, permittivity);
    ClickItem(*form_->ListBox1, row);
    QCOMPARE(form_->ListBox1->ItemIndex(), row);
    QCOMPARE(form_->Edit3->text(), permittivity);
}

void TestBehaviour::sameMaterialAgainOverwritesEdit()
{
    TForm1& f = *form_;
    ClickItem(*f.ListBox1, 7);
    QCOMPARE(f.Edit3->text(), QStringLiteral("3,4"));
    // A typed value does not keep the same row from writing its permittivity again.
    f.Edit3->setText(QStringLiteral("4"));
    ClickItem(*f.ListBox1, 7);
    QCOMPARE(f.Edit3->text(), QStringLiteral("3,4"));
}

// Ctrl+click takes the selection away: the list reports the click with nothing selected.
void TestBehaviour::clickThatLeavesNothingSelectedChangesNothing()
{
    TForm1& f = *form_;
    // Counts every Click the list emits, also the one that leaves no row selected.
    QSignalSpy clicks(f.ListBox1, &TListBox::Click);
    ClickItem(*f.ListBox1, 3);
    f.Edit3->setText(QStringLiteral("9"));
    // The Ctrl+click deselects row 3: a second Click arrives with ItemIndex -1, and Edit3 keeps
    // the typed 9.
    ClickItem(*f.ListBox1, 3, Qt::ControlModifier);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(f.ListBox1->ItemIndex(), -1);
    QCOMPARE(f.Edit3->text(), QStringLiteral("9"));
}

void TestBehaviour::materialInSingleWireKind()
{
    QTest::mouseClick(form_->RadioButton3, Qt::LeftButton);
    // The kind of line does not stop a material from filling Edit3.
    ClickItem(*form_->ListBox1, 12);
    QCOMPARE(form_->Edit3->text(), QStringLiteral("6,5"));
}

void TestBehaviour::keyboardSelectionFillsPermittivityAtEachStep()
{
    TForm1& f = *form_;
    QSignalSpy clicks(f.ListBox1, &TListBox::Click);
    // Entering the list by Tab selects no row, so no Click and Edit3 keeps its starting 1.
    f.ListBox1->setFocus(Qt::TabFocusReason);
    QCOMPARE(clicks.count(), 0);  // entering the list selects nothing
    QCOMPARE(f.Edit3->text(), QStringLiteral("1"));

    struct Step { Qt::Key key; int row; const char* permittivity; };
    // Among 14 rows (0 to 13), End, PageDown and PageUp reach the ends, and each step moves the
    // selection once.
    const Step steps[] = {
        {Qt::Key_End, 13, "8,5"}, {Qt::Key_Up, 12, "6,5"},   {Qt::Key_Home, 0, "1"},
        {Qt::Key_Down, 1, "2"},   {Qt::Key_Down, 2, "2,2"},  {Qt::Key_PageDown, 13, "8,5"},
        {Qt::Key_PageUp, 0, "1"},
    };
    int expectedClicks = 0;
    for (const Step& step : steps) {
        // Overwritten before each key, so every step must write the permittivity itself.
        f.Edit3->setText(QStringLiteral("typed"));
        PressKey(step.key);
        QCOMPARE(f.ListBox1->ItemIndex(), step.row);
        QCOMPARE(f.Edit3->text(), QString::fromUtf8(step.permittivity));
        QCOMPARE(clicks.count(), ++expectedClicks);
    }
    // A key that does not move the selection reports nothing.
    PressKey(Qt::Key_Home);
    QCOMPARE(clicks.count(), expectedClicks);
}

void TestBehaviour::materialChoiceDoesNotCalculate()
{
    // Choosing a material leaves the result empty and the kind of line unchanged.
    ClickItem(*form_->ListBox1, 5);
    QCOMPARE(form_->Label7->text(), QString());
    QVERIFY(form_->Edit2->isEnabled());
}

// The first press ends in the error box; the second press of the double click opens it again.
void TestBehaviour::calculateButtonDoubleClickCalculatesTwice()
{
    // A permittivity of 0 makes every press end in the error box; the closer closes the first box,
    // so the second press reaches the button.
    form_->Edit3->setText(QStringLiteral("0"));
    const ModalCloser closer;
    DoubleClick(*form_->BitBtn1);
    QCOMPARE(closer.Seen().size(), 2);
    QVERIFY(closer.Seen().at(0).isErrorBox);
    QVERIFY(closer.Seen().at(1).isErrorBox);
}

void TestBehaviour::exitButtonClosesWithoutQuestion()
{
    const ModalCloser closer;
    // The click must end the application with exit code 0 and no dialog on the way.
    QCOMPARE(ExitCodeAfter([this] { QTest::mouseClick(form_->BitBtn2, Qt::LeftButton); }), 0);
    QVERIFY(!form_->isVisible());
    QVERIFY(closer.Seen().isEmpty());
}

// The close box, the system menu's Close and Alt+F4 reach the window as the platform's close request.
void TestBehaviour::closeBoxClosesWithoutQuestion()
{
    const ModalCloser closer;
    // Closing the window handle sends the same close request the platform sends.
    QCOMPARE(ExitCodeAfter([this] { form_->windowHandle()->close(); }), 0);
    QVERIFY(!form_->isVisible());
    QVERIFY(closer.Seen().isEmpty());
}

void TestBehaviour::callSignDoubleClickShowsCredits()
{
    const ModalCloser closer;
    // A left double-click on Label8 must open exactly one dialog, not an error box.
    DoubleClick(*form_->Label8);
    QCOMPARE(closer.Seen().size(), 1);
    const SeenDialog& dialog = closer.Seen().first();
    QVERIFY(!dialog.isErrorBox);
    QCOMPARE(dialog.caption, QStringLiteral("Фидерон2"));
    QCOMPARE(dialog.text, QStringLiteral("Отдельное спасибо qx7lem. По всем вопросоам обращайтесь ") +
                              QStringLiteral(FIDERON_CONTACT_EMAIL));
    // The dialog's text and CreditsText() must agree, so both come from one source.
    QCOMPARE(CreditsText(), dialog.text);
}

void TestBehaviour::callSignIgnoresOtherClicks()
{
    const ModalCloser closer;
    // A single left click and right or middle double-clicks must open nothing.
    QTest::mouseClick(form_->Label8, Qt::LeftButton);
    DoubleClick(*form_->Label8, Qt::RightButton);
    DoubleClick(*form_->Label8, Qt::MiddleButton);
    QVERIFY(closer.Seen().isEmpty());
}

FIDERON_WINDOW_TEST_MAIN(TestBehaviour)
#include "tst_behaviour.moc"
