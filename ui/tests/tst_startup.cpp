// Start-up: the coaxial state before any handler of the user runs, the place on the desktop and
// the focus in the first field with its text selected.

#include "window_test.h"

#include "controls/timage.h"
#include "desktop_centre.h"
#include "tlabel.h"
#include "tlistbox.h"
#include "unit1.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

#include <memory>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // The window is built but not shown, so the first test sees the state before any showing.
    void init() { form_ = std::make_unique<TForm1>(); }
    void cleanup() { form_.reset(); }

    void coaxialStateWhenBuilt();
    void centredPosition_data();
    void centredPosition();
    void shownCentredOnDesktop();
    void focusInFirstFieldWithTextSelected();

private:
    std::unique_ptr<TForm1> form_;
};

// The coaxial state is set at construction: its radio button and formula, only its picture
// visible, Edit2 and Label2 enabled, Edit4 and Label9 disabled, every field at 1, no material
// chosen and no result.
void TestStartup::coaxialStateWhenBuilt()
{
    TForm1& f = *form_;
    QVERIFY(f.RadioButton1->isChecked());
    QVERIFY(!f.RadioButton2->isChecked());
    QVERIFY(!f.RadioButton3->isChecked());
    QCOMPARE(f.Label4->text(), QStringLiteral("Z=(60/sqrt(e))*ln(d1/d2)"));
    // FormCreate has run: the symmetric picture, visible in the description, is hidden.
    QVERIFY(!f.Image1->isHidden());
    QVERIFY(f.Image2->isHidden());
    QVERIFY(f.Image3->isHidden());
    QVERIFY(f.Edit2->isEnabled());
    QVERIFY(f.Label2->isEnabled());
    QVERIFY(!f.Edit4->isEnabled());
    QVERIFY(!f.Label9->isEnabled());
    for (const QLineEdit* edit : {f.Edit1, f.Edit2, f.Edit3, f.Edit4})
        QCOMPARE(edit->text(), QStringLiteral("1"));
    QCOMPARE(f.ListBox1->ItemIndex(), -1);
    QCOMPARE(f.Label7->text(), QString());
    QCOMPARE(f.GroupBox2->title(), QString());
    // No dialog may be open after construction.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestStartup::centredPosition_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("expected");

    // The position is the desktop's left and top plus half the spare room: (1280-416)/2 = 432 and
    // (1024-362)/2 = 331; with odd spare, 865/2 = 432.5 drops to 432.
    QTest::newRow("even spare") << QRect(0, 0, 1280, 1024) << QSize(416, 362) << QPoint(432, 331);
    QTest::newRow("odd spare drops the half pixel") << QRect(0, 0, 1281, 1025) << QSize(416, 362) << QPoint(432, 331);
    // Across 3840 by 1080: (3840-416)/2 = 1712 and (1080-362)/2 = 359.
    QTest::newRow("two monitors side by side") << QRect(0, 0, 3840, 1080) << QSize(416, 362) << QPoint(1712, 359);
    // A negative spare room does not push the window past the desktop's left or top edge, so the
    // window stays at 0, 0.
    QTest::newRow("desktop narrower than the window") << QRect(0, 0, 400, 300) << QSize(416, 362) << QPoint(0, 0);
    // The desktop's own origin is added to the centring offset: -1920 + 1712 = -208.
    QTest::newRow("desktop starting left of the origin") << QRect(-1920, 0, 3840, 1080) << QSize(416, 362)
                                                          << QPoint(-208, 359);
}

void TestStartup::centredPosition()
{
    QFETCH(QRect, desktop);
    QFETCH(QSize, outer);
    QFETCH(QPoint, expected);
    QCOMPARE(DesktopCentredPosition(desktop, outer), expected);
}

void TestStartup::shownCentredOnDesktop()
{
    form_->move(192, 108);  // wherever it was, the first showing centres it
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The virtual geometry spans every screen, and the frame geometry includes the window frame;
    // these are the two values DesktopCentredPosition takes.
    const QRect desktop = form_->screen()->virtualGeometry();
    const QRect outer = form_->frameGeometry();
    QCOMPARE(outer.topLeft(), DesktopCentredPosition(desktop, outer.size()));
    QCOMPARE(form_->size(), QSize(408, 333));
}

void TestStartup::focusInFirstFieldWithTextSelected()
{
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // Once the window is active, focus starts in Edit1 with its whole text, "1", selected.
    QCOMPARE(QApplication::focusWidget(), form_->Edit1);
    QCOMPARE(form_->Edit1->selectedText(), QStringLiteral("1"));
}

FIDERON_WINDOW_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
