// The failure report: a failure escaping a handler is shown in the error box, ends only that
// handler, and leaves the program running with its window as it was.

#include "calc/failures.h"
#include "modal_script.h"
#include "platform/application.h"
#include "platform/dispatch.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

// raise throws one kind of failure; shown is the UTF-8 text the error box must display for it.
struct FailureCase {
    const char* name;
    void (*raise)();
    const char* shown;
};

// The expected texts follow the full-stop rule: the runtime_error's markup ends in '>', which is
// above '.', so it gets a full stop and is shown literally. Throwing 42, which is not derived from
// std::exception, gives a fixed generic message instead.
const FailureCase kFailures[] = {
    {"conversion", [] { throw calc::EConvertError("'abc' is not a valid floating point value"); },
     "'abc' is not a valid floating point value."},
    {"empty field", [] { throw calc::EConvertError("'' is not a valid floating point value"); },
     "'' is not a valid floating point value."},
    {"invalid operation", [] { throw calc::EInvalidOp(); }, "Invalid floating point operation."},
    {"division by zero", [] { throw calc::EZeroDivide(); }, "Floating point division by zero."},
    {"overflow", [] { throw calc::EOverflow(); }, "Floating point overflow."},
    {"Cyrillic field text", [] { throw calc::EConvertError("'2,2ё' is not a valid floating point value"); },
     "'2,2ё' is not a valid floating point value."},
    {"other standard failure", [] { throw std::runtime_error("<b>x</b>"); }, "<b>x</b>."},
    {"not a std::exception", [] { throw 42; }, "Unknown exception."},
};

// What the tests look at in the error box, taken while it is up.
struct BoxSeen {
    // Counts every modal dialog seen, whether or not it is a QMessageBox, so an unexpected extra
    // dialog raises the count.
    int count = 0;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool grabReleased = false;
};

// The script captures seen by reference, so seen must outlive the returned script; each test
// declares seen first, which destroys it after the script.
std::unique_ptr<ModalScript> CloseErrorBoxes(BoxSeen& seen)
{
    return std::make_unique<ModalScript>([&seen](QWidget& dialog) {
        ++seen.count;
        // Recorded while the box is up, so it shows whether the grab was released before the
        // report appeared, not only afterwards.
        seen.grabReleased = QWidget::mouseGrabber() == nullptr;
        if (auto* const box = qobject_cast<QMessageBox*>(&dialog)) {
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            // Clicking OK ends the modal box so the dispatching call can return.
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        }
    });
}

}  // namespace

class FailureReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void failureEscapingHandler_data();
    void failureEscapingHandler();
    void handlerWithoutFailureShowsNothing();
    void signalArgumentsReachHandler();
    void dispatchGuardsEventCode();
    void mouseCaptureIsReleased();
    void windowAndFocusComeBack();
    void nextFailureIsReportedAgain();

private:
    std::unique_ptr<TApplication> application_;
};

void FailureReportTest::initTestCase()
{
    // One TApplication wraps qApp for the whole run and is destroyed in cleanupTestCase, after all
    // tests.
    application_ = std::make_unique<TApplication>(*qApp);
}

void FailureReportTest::cleanupTestCase()
{
    application_.reset();
}

void FailureReportTest::failureEscapingHandler_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kFailures)); ++i)
        QTest::newRow(kFailures[i].name) << i;
}

void FailureReportTest::failureEscapingHandler()
{
    QFETCH(int, index);
    const FailureCase& failure = kFailures[index];

    QPushButton button(QStringLiteral("Расчет"));
    bool started = false, finished = false;
    QObject::connect(&button, &QPushButton::clicked, &button, Dispatched([&] {
        started = true;
        // The throw ends the handler, so finished is set only if the failure were swallowed inside
        // it.
        failure.raise();
        finished = true;
    }));
    BoxSeen seen;
    const auto script = CloseErrorBoxes(seen);
    button.click();

    QVERIFY(started);
    QVERIFY2(!finished, "no step after the failing one runs");
    // Exactly one box per failure.
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QStringLiteral("Фидерон2"));
    QCOMPARE(seen.text, QString::fromUtf8(failure.shown));
    QCOMPARE(seen.icon, QMessageBox::Critical);
}

void FailureReportTest::handlerWithoutFailureShowsNothing()
{
    QPushButton button;
    int runs = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, Dispatched([&] { ++runs; }));
    BoxSeen seen;
    const auto script = CloseErrorBoxes(seen);
    button.click();
    button.click();
    QCOMPARE(runs, 2);
    QCOMPARE(seen.count, 0);
}

void FailureReportTest::signalArgumentsReachHandler()
{
    QLineEdit edit;
    QString text;
    int bare = 0;
    // Dispatched accepts both a handler that takes the signal's argument and one that takes none;
    // each runs once per emission.
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, Dispatched([&](const QString& t) { text = t; }));
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, Dispatched([&] { ++bare; }));
    edit.setText(QStringLiteral("2,2"));
    QCOMPARE(text, QStringLiteral("2,2"));
    QCOMPARE(bare, 1);
}

void FailureReportTest::dispatchGuardsEventCode()
{
    BoxSeen seen;
    const auto script = CloseErrorBoxes(seen);
    // Dispatch is also used directly, outside any signal connection.
    Dispatch([] { throw calc::EZeroDivide(); });  // returns: the failure does not leave it
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.text, QStringLiteral("Floating point division by zero."));
}

void FailureReportTest::mouseCaptureIsReleased()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    BoxSeen seen;
    const auto script = CloseErrorBoxes(seen);
    Dispatch([&] {
        // The grab is taken and then the failure escapes before the handler can release it itself.
        window.grabMouse();
        throw calc::EOverflow();
    });
    QCOMPARE(seen.count, 1);
    QVERIFY(seen.grabReleased);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

void FailureReportTest::windowAndFocusComeBack()
{
    QWidget window;
    auto* const layout = new QVBoxLayout(&window);
    auto* const edit = new QLineEdit(QStringLiteral("abc"), &window);
    auto* const button = new QPushButton(QStringLiteral("Расчет"), &window);
    layout->addWidget(edit);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, button, Dispatched([&] {
        // The message quotes the field's current text, so the box must show "'abc'" with a full
        // stop added.
        throw calc::EConvertError("'" + edit->text().toStdString() + "' is not a valid floating point value");
    }));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus(Qt::MouseFocusReason);
    // The cursor position is checked afterwards to show the report did not move it or select the
    // text.
    edit->setCursorPosition(1);

    BoxSeen seen;
    const auto script = CloseErrorBoxes(seen);
    button->click();

    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.text, QStringLiteral("'abc' is not a valid floating point value."));
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    QCOMPARE(edit->cursorPosition(), 1);
    QVERIFY(!edit->hasSelectedText());
}

// The report leaves nothing behind: the same failure again gets its own box.
void FailureReportTest::nextFailureIsReportedAgain()
{
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, &button, Dispatched([] { throw calc::EInvalidOp(); }));
    // Each script lives only in its own block, so the first is destroyed before the second is made
    // and each counts only its own box.
    BoxSeen first, second;
    {
        const auto script = CloseErrorBoxes(first);
        button.click();
    }
    {
        const auto script = CloseErrorBoxes(second);
        button.click();
    }
    QCOMPARE(first.count, 1);
    QCOMPARE(second.count, 1);
    // Identical texts show the second report is as complete as the first.
    QCOMPARE(second.text, first.text);
}

QTEST_MAIN(FailureReportTest)
#include "tst_failure_report.moc"
