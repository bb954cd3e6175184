// Tens of thousands of random user actions on the main window, with the window's invariants
// checked after each one. The run is fixed by its seed, printed at the start, so that a failure
// can be replayed: FIDERON_SOAK_SEED sets the seed, FIDERON_SOAK_ACTIONS the number of actions.

#include "dialog_closer.h"
#include "dice.h"
#include "fpu_status.h"
#include "settle.h"
#include "soak_user.h"
#include "window_invariants.h"

#include "platform/application.h"
#include "unit1.h"

#include <QApplication>
#include <QtTest>

#include <deque>
#include <memory>

namespace {

constexpr std::uint64_t kDefaultSeed = 20240517;
constexpr qulonglong kDefaultActions = 20000;
constexpr std::size_t kActionsShownOnFailure = 30;

qulonglong EnvNumber(const char* name, qulonglong fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

QtMessageHandler testLogHandler = nullptr;

// The offscreen platform says at every dialog and activation that it cannot raise windows or
// pass size hints on; tens of thousands of those would bury the soak's own report.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testLogHandler(type, context, message);
}

// The window as main() makes it: Form1, shown and active.
std::unique_ptr<TForm1> OpenWindow()
{
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    form->activateWindow();
    if (!soak::Settle([&form] { return form->isActiveWindow(); }, 5000))
        return nullptr;
    return form;
}

}  // namespace

class SoakWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { testLogHandler = qInstallMessageHandler(DropPlatformNoise); }
    void cleanupTestCase() { qInstallMessageHandler(testLogHandler); }
    void randomUserActions();
};

void SoakWindow::randomUserActions()
{
    const std::uint64_t seed = EnvNumber("FIDERON_SOAK_SEED", kDefaultSeed);
    const qulonglong actions = EnvNumber("FIDERON_SOAK_ACTIONS", kDefaultActions);
    qInfo("soak: seed %llu, %llu actions (FIDERON_SOAK_SEED, FIDERON_SOAK_ACTIONS)", static_cast<qulonglong>(seed), actions);

    const QChar separator = QLatin1Char(TApplication::instance()->DecimalSeparator());
    soak::Dice dice(seed);
    soak::DialogCloser closer(dice);
    soak::SoakUser user(dice, closer, separator);
    // The program works with the unit's control word as it found it; every action must leave it so.
    const std::uint16_t controlWord = soak::FpuControlWord();

    std::unique_ptr<TForm1> form = OpenWindow();
    QVERIFY2(form, "the window never became active");
    int windows = 1;
    std::deque<QString> recent;

    for (qulonglong action = 0; action < actions; ++action) {
        QStringList problems;
        const QString done = user.Act(*form, problems);
        // What the event loop would do next: paint, deliver posted events, run due timers.
        QCoreApplication::processEvents();
        problems << closer.TakeProblems();
        if (const QList<soak::SeenDialog> stray = closer.TakeSeen(); !stray.isEmpty())
            problems << QStringLiteral("a dialog opened by itself: \"%1\"").arg(stray.first().text);
        if (user.ClosedWindow()) {
            form.reset();
            form = OpenWindow();
            QVERIFY2(form, "a new window never became active");
            ++windows;
        }
        // The window takes the focus back from a closed dialog when the platform activates it
        // again, which may come a few events later.
        (void)soak::Settle([&form] { return form->isAncestorOf(QApplication::focusWidget()); });
        problems << soak::WindowProblems(*form, separator) << soak::FpuProblems(controlWord);

        recent.push_back(QStringLiteral("%1: %2").arg(action).arg(done));
        if (recent.size() > kActionsShownOnFailure)
            recent.pop_front();
        if (!problems.isEmpty()) {
            qWarning() << "DEBUG active" << QApplication::activeWindow() << "focusWindow" << QGuiApplication::focusWindow() << "form active" << form->isActiveWindow() << form->windowHandle() << "mouseGrabber" << QWidget::mouseGrabber();
            for (auto* w : QApplication::topLevelWidgets()) qWarning() << "DEBUG top" << w << w->isVisible();
            qWarning("soak: the last actions, oldest first:");
            for (const QString& line : recent)
                qWarning("  %s", qUtf8Printable(line));
            const QString failure = QStringLiteral("action %1 of seed %2: %3")
                                        .arg(action)
                                        .arg(seed)
                                        .arg(problems.join(QStringLiteral("; ")));
            QFAIL(qUtf8Printable(failure));
        }
    }
    qInfo("soak: %llu actions on %d windows; %d different inputs calculated, %d calculations repeated earlier "
          "inputs",
          actions, windows, user.Oracle().DistinctInputs(), user.Oracle().Repeats());
    qInfo("soak: calculations ended in: %s", qUtf8Printable(user.Oracle().Tally()));
}

int main(int argc, char* argv[])
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    TApplication application(app);
    SoakWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "soak_window.moc"
