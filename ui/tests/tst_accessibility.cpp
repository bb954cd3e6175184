// What a screen reader finds in the window: each control with a name and a role it can speak,
// the fields described by what they measure on the chosen kind of line, and the result told to
// it each time a calculation gives one.

#include "window_test.h"

#include "controls/tbitbtn.h"
#include "modal_closer.h"
#include "tlabel.h"
#include "unit1.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>

#if __has_include(<qpa/qplatformaccessibility.h>)
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
// Defined only where Qt's private platform headers exist; with it, initTestCase can switch
// accessibility on and resultIsAnnounced runs, and without it resultIsAnnounced skips.
#define FIDERON_CAN_ACTIVATE_ACCESSIBILITY 1
#endif

#include <memory>

namespace {

// One update as the installed handler received it; the helpers here only compare the object by
// address and never dereference it.
struct HeardEvent {
    QAccessible::Event type;
    QObject* object;
    // Taken when the event arrives, so a later change of the label's text does not alter what was
    // heard.
    QString name;  // the object's name as the event found it
};

// Stands in for the screen reader's bridge: what the window tells it.
QList<HeardEvent>& Heard()
{
    // A function-local static, because the plain function Listen has no object to hold the list;
    // it lives for the whole run, so each test clears it before the step it checks.
    static QList<HeardEvent> heard;
    return heard;
}

// The update handler installed in initTestCase: every accessibility update the window sends lands
// here, in the order sent.
void Listen(QAccessibleEvent* event)
{
    QAccessibleInterface* const iface = event->accessibleInterface();
    // An event may carry no interface; its name is then recorded as empty.
    Heard().append({event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString()});
}

// Keeps, in order, only the NameChanged events of one object; one click that changes Label7's text
// once gives a list of size 1.
QList<HeardEvent> NameChangesOf(const QObject* object)
{
    QList<HeardEvent> changes;
    for (const HeardEvent& event : Heard())
        if (event.object == object && event.type == QAccessible::NameChanged)
            changes.append(event);
    return changes;
}

// Maps 0, 1 and 2 to the three radio buttons, in the order coaxial, symmetric, single wire; at()
// throws std::out_of_range for any other index.
QRadioButton* Radio(TForm1& form, int index)
{
    return std::array{form.RadioButton1, form.RadioButton2, form.RadioButton3}.at(static_cast<std::size_t>(index));
}

}  // namespace

// Each test row gets a fresh form, built and shown active by init and destroyed by cleanup; only
// Heard() and the installed handler carry over between rows.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init()
    {
        form_ = std::make_unique<TForm1>();
        // Clicks and key presses in the tests need the window active; if it cannot be, the row
        // fails here.
        QVERIFY(ShowActive(*form_));
    }
    void cleanup() { form_.reset(); }

    void nameAndRole_data();
    void nameAndRole();
    void fieldsDescribedByKind_data();
    void fieldsDescribedByKind();
    void resultIsAnnounced_data();
    void resultIsAnnounced();

private:
    std::unique_ptr<TForm1> form_;
};

// Runs once, before any row, so the handler and the active state hold for every test.
void TestAccessibility::initTestCase()
{
#ifdef FIDERON_CAN_ACTIVATE_ACCESSIBILITY
    // Without a screen reader Qt sends no events at all; switched on here as a reader would.
    if (QPlatformAccessibility* const platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
#endif
    // Qt calls this handler instead of its own, so updates are collected in Heard() rather than
    // passed on to a platform bridge.
    QAccessible::installUpdateHandler(Listen);
}

// One row per control: its object name, the name a reader speaks, the role as an int, and whether
// a non-empty description is required.
void TestAccessibility::nameAndRole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("described");

    const auto row = [](const char* control, const char* name, QAccessible::Role role, bool described) {
        // Names go through fromUtf8 because most contain Cyrillic; the role is stored as an int to
        // match the column type.
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(name) << int(role) << described;
    };
    row("Form1", "Фидерон 2", QAccessible::Window, false);
    row("Edit1", "D mm", QAccessible::EditableText, true);
    row("Edit2", "d mm", QAccessible::EditableText, true);
    row("Edit3", "E дэ.п.", QAccessible::EditableText, true);
    row("Edit4", "H m", QAccessible::EditableText, true);
    row("Label1", "D mm", QAccessible::StaticText, false);
    row("Label2", "d mm", QAccessible::StaticText, false);
    row("Label3", "E дэ.п.", QAccessible::StaticText, false);
    row("Label9", "H m", QAccessible::StaticText, false);
    row("Label4", "Z=(60/sqrt(e))*ln(d1/d2)", QAccessible::StaticText, true);
    row("Label5", "Волновое", QAccessible::StaticText, false);
    row("Label6", "сопротивление", QAccessible::StaticText, false);
    // Label7 shows the result and has no text before a calculation, so its name is empty, yet it
    // must still be described.
    row("Label7", "", QAccessible::StaticText, true);
    row("Label8", "qz0ovk", QAccessible::StaticText, true);
    row("ListBox1", "Материал изоляции", QAccessible::List, true);
    row("GroupBox1", "Тип Кабеля", QAccessible::Grouping, true);
    row("GroupBox2", "Волновое сопротивление", QAccessible::Grouping, false);
    row("RadioButton1", "Коаксиальный", QAccessible::RadioButton, false);
    row("RadioButton2", "Симметричный", QAccessible::RadioButton, false);
    row("RadioButton3", "Однопроводный", QAccessible::RadioButton, false);
    row("BitBtn1", "Расчет", QAccessible::Button, true);
    row("BitBtn2", "Выход", QAccessible::Button, true);
    row("Image1", "Сечение коаксиального кабеля", QAccessible::Graphic, true);
    row("Image2", "Сечение симметричной линии", QAccessible::Graphic, true);
    row("Image3", "Провод над землей", QAccessible::Graphic, true);
}

void TestAccessibility::nameAndRole()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(bool, described);

    // The form is not its own child, so findChild cannot return it; it is matched by object name
    // first.
    QWidget* const widget =
        control == form_->objectName() ? form_.get() : form_->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(int(iface->role()), role);
    // An empty name is allowed for some rows, but an empty description is not where one is
    // required.
    if (described)
        QVERIFY2(!iface->text(QAccessible::Description).isEmpty(), "a screen reader would not hear what it is");
}

// D and d measure other lengths on each cross-section; H only matters above ground.
void TestAccessibility::fieldsDescribedByKind_data()
{
    // kind is the radio button index (0 coaxial, 1 symmetric, 2 single wire); says is the start
    // the field's description must have.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("says");

    QTest::newRow("coaxial D") << 0 << "Edit1" << "Диаметр внешнего проводника";
    QTest::newRow("coaxial d") << 0 << "Edit2" << "Диаметр внутреннего проводника";
    QTest::newRow("symmetric D") << 1 << "Edit1" << "Расстояние между центрами проводов";
    QTest::newRow("symmetric d") << 1 << "Edit2" << "Диаметр каждого провода";
    // Rows for H check only a prefix, so a description may say more after it, as the coaxial row's
    // longer expected text shows.
    QTest::newRow("symmetric H") << 1 << "Edit4" << "Не нужна";
    QTest::newRow("single wire D") << 2 << "Edit1" << "Диаметр провода";
    QTest::newRow("single wire H") << 2 << "Edit4" << "Высота от поверхности земли";
    QTest::newRow("back to coaxial H") << 0 << "Edit4" << "Не нужна для коаксиального";
}

void TestAccessibility::fieldsDescribedByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, field);
    QFETCH(QString, says);

    // Through another kind first, so that coming back is a change too.
    QTest::mouseClick(Radio(*form_, (kind + 1) % 3), Qt::LeftButton);
    // Clicking an already checked button runs nothing, hence the detour; for kind 2 the first
    // click goes to index 0, then back to 2.
    QTest::mouseClick(Radio(*form_, kind), Qt::LeftButton);
    QVERIFY(Radio(*form_, kind)->isChecked());
    QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(form_->findChild<QWidget*>(field));
    QVERIFY(iface);
    const QString description = iface->text(QAccessible::Description);
    // On failure the actual description is printed, to show what a reader would hear.
    QVERIFY2(description.startsWith(says), qPrintable(description));
}

// After a first result, one more press of the button: a screen reader must hear each result
// once, also the same one again, and nothing when the label kept its text.
void TestAccessibility::resultIsAnnounced_data()
{
    // d is the text put into Edit1; announced says whether the second press must bring exactly one
    // name change of Label7.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("d");
    QTest::addColumn<bool>("announced");

    // Kind 0 with Edit1 "4" repeats the first calculation's inputs, so the text stays the same and
    // must still be announced once.
    QTest::newRow("same result again") << 0 << "4" << true;
    QTest::newRow("another result") << 0 << "8" << true;
    QTest::newRow("another kind") << 1 << "4" << true;
    // Text in Edit1 ends in the error box, and a D of 5 over an H of 1 on a single wire ends in
    // the refusal, so both leave Label7 as it was.
    QTest::newRow("not a number") << 0 << "abc" << false;
    QTest::newRow("single-wire refusal") << 2 << "5" << false;
}

void TestAccessibility::resultIsAnnounced()
{
#ifndef FIDERON_CAN_ACTIVATE_ACCESSIBILITY
    QSKIP("Qt's platform headers are needed to switch accessibility on without a screen reader");
#endif
    QFETCH(int, kind);
    QFETCH(QString, d);
    QFETCH(bool, announced);
    // Confirms that the switch in initTestCase took effect; without it no events would arrive.
    QVERIFY(QAccessible::isActive());

    // Whole numbers, so the texts do not depend on the decimal separator.
    form_->Edit1->setText(QStringLiteral("4"));
    // With D 4, d 1 and e 1 the coaxial formula gives 60·ln(4/1) ≈ 83.18, so the first press
    // always shows a result.
    form_->Edit2->setText(QStringLiteral("1"));
    form_->Edit3->setText(QStringLiteral("1"));
    form_->Edit4->setText(QStringLiteral("1"));
    // Cleared just before the press, so only this press's events are counted.
    Heard().clear();
    QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
    const QString first = form_->Label7->text();
    QVERIFY(first.endsWith(QStringLiteral("  Ом")));
    // The first result is heard exactly once, with the name equal to the label's new text.
    QCOMPARE(NameChangesOf(form_->Label7).size(), 1);
    QCOMPARE(NameChangesOf(form_->Label7).first().name, first);

    // For kind 0 the button is already checked and this click runs nothing; Edit1 is set after the
    // switch.
    QTest::mouseClick(Radio(*form_, kind), Qt::LeftButton);
    form_->Edit1->setText(d);
    // Made before the press, so its timer polls while any dialog from the calculation is open,
    // records it and closes it; it lives until the function ends.
    const ModalCloser closer;
    // Cleared again, so events from the radio click and from Edit1 are not counted.
    Heard().clear();
    QTest::mouseClick(form_->BitBtn1, Qt::LeftButton);
    const QList<HeardEvent> changes = NameChangesOf(form_->Label7);
    if (announced) {
        QVERIFY(closer.Seen().isEmpty());
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().name, form_->Label7->text());
    } else {
        // The failure path: one dialog seen, the old result still shown, and no name change at
        // all.
        QCOMPARE(closer.Seen().size(), 1);
        QCOMPARE(form_->Label7->text(), first);
        QCOMPARE(changes.size(), 0);
    }
}

FIDERON_WINDOW_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
