// The hint of a widget: when it shows, where, for how long, and what ends it.

#include "platform/application.h"
#include "platform/hint.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

#if __has_include(<qpa/qwindowsysteminterface.h>)
#include <qpa/qwindowsysteminterface.h>
#define FIDERON_WINDOW_SYSTEM 1
#endif

namespace {

const QString kCredits = QStringLiteral("Отдельное спасибо qx7lem. По всем вопросоам обращайтесь qz0ovk@example.org");

// Generous: the hint's own times are a fraction of these.
constexpr int kShowTimeoutMs = 5 * kHintPauseMs + 2000;
constexpr int kHideTimeoutMs = 2 * kHintHidePauseMs + 2000;
// Used only to see that something does not happen; a correct hint never shows, however long.
constexpr int kQuietMs = 3 * kHintPauseMs;

// Lower bounds only: a slow machine makes the measured times longer, never shorter. The slack
// covers the polling of the wait loops.
constexpr qint64 kSlackMs = 120;

const QPoint kOnLabel(10, 5);

QRect ScreenArea()
{
    return QGuiApplication::primaryScreen()->geometry();
}

enum class Action { Key, Press, DoubleClick, Wheel, HideHint, Deactivation };

}  // namespace

class HintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsAfterPauseBelowPointerForItsTime();
    void spentHintComesBackOnlyAfterLeaving();
    void leavingHides();
    void endsAtUserAction_data();
    void endsAtUserAction();
    void wrapsOnlyWhenWiderThanScreen();
    void keptWithinScreen();
    void programSwitchTurnsItOff();
    void endsWithItsWidget();

private:
    // The offscreen platform moves its pointer without telling the widgets under it about every
    // move, so most tests tell the label directly, as the window system would.
    void PointAt(QPoint onLabel);
    void PointAway();
    bool ShowHintNow(QPoint at = kOnLabel);

    std::unique_ptr<TApplication> application_;
    std::unique_ptr<QWidget> window_;
    QLabel* label_ = nullptr;  // owned by window_
    bool onLabel_ = false;
};

void HintTest::initTestCase()
{
    application_ = std::make_unique<TApplication>(*qApp);
}

void HintTest::init()
{
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(100, 100, 400, 300);
    new QLabel(QStringLiteral("no hint here"), window_.get());
    label_ = new QLabel(QStringLiteral("qz0ovk"), window_.get());
    label_->setGeometry(20, 250, 60, 20);
    InstallHint(label_, kCredits);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void HintTest::cleanup()
{
    window_.reset();
    label_ = nullptr;
    onLabel_ = false;
    QTRY_COMPARE(VisibleHint(), nullptr);
}

void HintTest::PointAt(QPoint onLabel)
{
    const QPointF local(onLabel);
    const QPointF global(label_->mapToGlobal(onLabel));
    if (!onLabel_) {
        QEnterEvent enter(local, QPointF(label_->mapTo(window_.get(), onLabel)), global);
        QApplication::sendEvent(label_, &enter);
        onLabel_ = true;
    }
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label_, &move);
}

void HintTest::PointAway()
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label_, &leave);
    onLabel_ = false;
}

bool HintTest::ShowHintNow(QPoint at)
{
    PointAt(at);
    return QTest::qWaitFor([] { return VisibleHint() != nullptr; }, kShowTimeoutMs);
}

void HintTest::showsAfterPauseBelowPointerForItsTime()
{
    QElapsedTimer clock;
    clock.start();
    QTest::mouseMove(label_, kOnLabel);
    QCOMPARE(VisibleHint(), nullptr);  // not before the pointer has rested
    QTRY_VERIFY_WITH_TIMEOUT(VisibleHint() != nullptr, kShowTimeoutMs);
    const qint64 shownAt = clock.elapsed();
    QVERIFY2(shownAt >= kHintPauseMs - kSlackMs, qPrintable(QString::number(shownAt)));

    const QLabel* const hint = VisibleHint();
    QCOMPARE(hint->text(), kCredits);
    QCOMPARE(hint->windowType(), Qt::ToolTip);
    QVERIFY(!hint->wordWrap());
    QCOMPARE(hint->size(), hint->sizeHint());
    QVERIFY(hint->width() > QFontMetrics(hint->font()).horizontalAdvance(kCredits));
    // Just below the pointer, lowered by the height of the pointer's shape.
    const QPoint pointer = label_->mapToGlobal(kOnLabel);
    const QPoint corner = hint->frameGeometry().topLeft();
    QCOMPARE(corner.x(), pointer.x());
    QVERIFY2(corner.y() >= pointer.y() + 16 && corner.y() <= pointer.y() + 32, qPrintable(QString::number(corner.y() - pointer.y())));
    // Drawn in the hint colours.
    const QImage picture = const_cast<QLabel*>(hint)->grab().toImage();
    QCOMPARE(picture.pixelColor(2, 2), QToolTip::palette().color(QPalette::ToolTipBase));
    QCOMPARE(hint->palette().color(hint->foregroundRole()), QToolTip::palette().color(QPalette::ToolTipText));

    QTRY_COMPARE_WITH_TIMEOUT(VisibleHint(), nullptr, kHideTimeoutMs);
    const qint64 shownFor = clock.elapsed() - shownAt;
    QVERIFY2(shownFor >= kHintHidePauseMs - kSlackMs, qPrintable(QString::number(shownFor)));
}

void HintTest::spentHintComesBackOnlyAfterLeaving()
{
    QVERIFY(ShowHintNow());
    QTRY_COMPARE_WITH_TIMEOUT(VisibleHint(), nullptr, kHideTimeoutMs);

    PointAt(kOnLabel + QPoint(10, 3));
    QTest::qWait(kQuietMs);
    QCOMPARE(VisibleHint(), nullptr);

    PointAway();
    QTest::qWait(kQuietMs);
    QCOMPARE(VisibleHint(), nullptr);
    QVERIFY(ShowHintNow(kOnLabel + QPoint(20, 0)));
}

void HintTest::leavingHides()
{
    QVERIFY(ShowHintNow());
    PointAway();
    QCOMPARE(VisibleHint(), nullptr);
    QVERIFY(ShowHintNow());
}

void HintTest::endsAtUserAction_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("key press") << int(Action::Key);
    QTest::newRow("mouse button press") << int(Action::Press);
    QTest::newRow("double click") << int(Action::DoubleClick);
    QTest::newRow("wheel turn") << int(Action::Wheel);
    QTest::newRow("hidden by the window") << int(Action::HideHint);
#ifdef FIDERON_WINDOW_SYSTEM
    QTest::newRow("application deactivated") << int(Action::Deactivation);
#endif
}

// The hint goes at once; the pointer still rests on the widget, so its next move brings it back.
void HintTest::endsAtUserAction()
{
    QFETCH(int, action);
    QVERIFY(ShowHintNow());
    switch (Action(action)) {
    case Action::Key:
        QTest::keyClick(window_.get(), Qt::Key_A);
        break;
    case Action::Press:
        QTest::mousePress(label_, Qt::LeftButton, Qt::NoModifier, kOnLabel);
        QTest::mouseRelease(label_, Qt::LeftButton, Qt::NoModifier, kOnLabel);
        break;
    case Action::DoubleClick:
        QTest::mouseDClick(label_, Qt::LeftButton, Qt::NoModifier, kOnLabel);
        break;
    case Action::Wheel: {
        const QPointF local(kOnLabel);
        QWheelEvent wheel(local, label_->mapToGlobal(local), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(label_, &wheel);
        break;
    }
    case Action::HideHint:
        HideHint();
        break;
    case Action::Deactivation:
#ifdef FIDERON_WINDOW_SYSTEM
        QWindowSystemInterface::handleWindowActivated(nullptr);
        QWindowSystemInterface::flushWindowSystemEvents();
        QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
#endif
        break;
    }
    QCOMPARE(VisibleHint(), nullptr);

    if (Action(action) == Action::Deactivation) {
        PointAt(kOnLabel + QPoint(5, 0));
        QTest::qWait(kQuietMs);
        QCOMPARE(VisibleHint(), nullptr);  // not while another program is active
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    QVERIFY(ShowHintNow(kOnLabel + QPoint(15, 2)));
}

void HintTest::wrapsOnlyWhenWiderThanScreen()
{
    QStringList words;
    for (int i = 0; i < 200; ++i)
        words << QStringLiteral("спасибо%1").arg(i);
    const QString text = words.join(u' ');
    InstallHint(label_, text);  // replaces the text
    QVERIFY(ShowHintNow());

    const QLabel* const hint = VisibleHint();
    QCOMPARE(hint->text(), text);
    QVERIFY(hint->wordWrap());
    QVERIFY(hint->frameGeometry().width() <= ScreenArea().width());
    QVERIFY(hint->height() >= 3 * QFontMetrics(hint->font()).height());
    QVERIFY(ScreenArea().contains(hint->frameGeometry()));
}

void HintTest::keptWithinScreen()
{
    // The label near the screen's bottom-right corner: below and right of the pointer there is
    // no room for the box.
    const QRect screen = ScreenArea();
    window_->move(screen.right() - 370, screen.bottom() - 285);
    QTRY_VERIFY(window_->geometry().bottom() >= screen.bottom() - 20);
    QVERIFY(ShowHintNow(QPoint(50, 15)));
    const QRect box = VisibleHint()->frameGeometry();
    QVERIFY2(screen.contains(box),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    // Moved only as far as needed: flush with the screen's right and bottom edges.
    QCOMPARE(box.right(), screen.right());
    QCOMPARE(box.bottom(), screen.bottom());
}

void HintTest::programSwitchTurnsItOff()
{
    application_->SetShowHint(false);
    PointAt(kOnLabel);
    QTest::qWait(kQuietMs);
    const bool shownWhileOff = VisibleHint() != nullptr;
    application_->SetShowHint(true);
    QVERIFY(!shownWhileOff);
    QVERIFY(ShowHintNow(kOnLabel + QPoint(5, 5)));
}

void HintTest::endsWithItsWidget()
{
    QVERIFY(ShowHintNow());
    delete label_;
    label_ = nullptr;
    QCOMPARE(VisibleHint(), nullptr);
    HideHint();  // nothing left to hide; must not touch the deleted widget
}

QTEST_MAIN(HintTest)
#include "tst_hint.moc"
