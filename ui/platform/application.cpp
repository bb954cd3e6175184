#include "platform/application.h"

#include "assets/pictures.h"
#include "platform/decimal_separator.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QPixmap>
#include <QWidget>

namespace {

TApplication* theApplication = nullptr;

QString ProgramTitle()
{
    return QStringLiteral("Фидерон2");
}

}  // namespace

TApplication::TApplication(QApplication& app)
    : app_(app), title_(ProgramTitle()), icon_(QPixmap::fromImage(assets::MainIcon()))
{
    Q_ASSERT_X(!theApplication, "TApplication", "the program has one application object");
    theApplication = this;

    QCoreApplication::setApplicationName(QStringLiteral("fideron2"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FIDERON_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("fideron2"));
    QGuiApplication::setWindowIcon(icon_);

    ReadRegionalSettings();
    // Installed on the application object, the filter sees the announcement of changed
    // regional settings, which Qt sends to the application itself.
    app_.installEventFilter(this);
}

TApplication::~TApplication()
{
    app_.removeEventFilter(this);
    if (theApplication == this)
        theApplication = nullptr;
}

TApplication* TApplication::instance()
{
    return theApplication;
}

QString TApplication::Title() const
{
    return title_;
}

QIcon TApplication::Icon() const
{
    return icon_;
}

bool TApplication::ShowHint() const
{
    return showHint_;
}

void TApplication::SetShowHint(bool on)
{
    showHint_ = on;
}

char TApplication::DecimalSeparator() const
{
    return decimalSeparator_;
}

void TApplication::HandleException(const std::exception& failure)
{
    // A control that captured the mouse for a press would otherwise keep it while the box is up.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    ShowErrorBox(QString::fromUtf8(failure.what()));
}

bool TApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &app_ && event->type() == QEvent::LocaleChange) {
        // The program's own locale goes back to the user's, then the separator is taken anew.
        QLocale::setDefault(QLocale::system());
        ReadRegionalSettings();
    }
    return QObject::eventFilter(watched, event);
}

void TApplication::ReadRegionalSettings()
{
    decimalSeparator_ = DecimalSeparatorOf(QLocale::system().decimalPoint());
}

QString ApplicationTitle()
{
    const TApplication* const application = TApplication::instance();
    return application ? application->Title() : ProgramTitle();
}
