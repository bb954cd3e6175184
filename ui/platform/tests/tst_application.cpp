// The application object: its title, icon and version, its one instance, and the decimal
// separator of the user's regional settings. Run once per region (LC_ALL set by the test list).

#include "assets/pictures.h"
#include "platform/application.h"
#include "platform/decimal_separator.h"

#include <QLocale>
#include <QtTest>

#if __has_include(<QtCore/private/qlocale_p.h>)
#include <QtCore/private/qlocale_p.h>
// Set only where Qt's private locale header can be included; without it RegionalSettings does not
// exist and localeChangeReadsSeparatorAgain skips.
#define FIDERON_FAKE_SYSTEM_LOCALE 1
#endif
#if __has_include(<qpa/qplatformwindow.h>)
#include <qpa/qplatformwindow.h>
// Set only where the platform window header can be included; without it
// windowCaptionKeepsItsOwnText checks the display name alone.
#define FIDERON_PLATFORM_WINDOW 1
#endif

namespace {

#ifdef FIDERON_FAKE_SYSTEM_LOCALE
// Stands in for the operating system's regional settings with another decimal symbol; while
// it lives, it is what QLocale::system() reports.
class RegionalSettings : public QSystemLocale {
public:
    explicit RegionalSettings(QString decimalSymbol) : decimalSymbol_(std::move(decimalSymbol)) {}

    // Only the decimal point query is answered with the given symbol; every other query gets the
    // base class's answer.
    QVariant query(QueryType type, QVariant in) const override
    {
        if (type == DecimalPoint)
            return decimalSymbol_;
        return QSystemLocale::query(type, std::move(in));
    }

private:
    QString decimalSymbol_;
};
#endif

#ifdef FIDERON_PLATFORM_WINDOW
// How the platform turns a window's title into the caption on the screen.
struct CaptionRule : QPlatformWindow {
    using QPlatformWindow::formatWindowTitle;
};
#endif

// Sent synchronously, so every filter on the application, TApplication's included, has run by the
// time this returns and the tests can check the separator right after.
void AnnounceLocaleChange()
{
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
}

// Brings images reached by different paths into one pixel format before they are compared.
QImage Comparable(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void oneInstance();
    void identity();
    void windowCaptionKeepsItsOwnText();
    void separatorRule_data();
    void separatorRule();
    void separatorOfTheRegion();
    void localeChangeResetsProgramLocale();
    void localeChangeReadsSeparatorAgain_data();
    void localeChangeReadsSeparatorAgain();
};

// Declared first, so it runs while no TApplication exists yet; the inner scope checks that
// destruction clears the instance again.
void ApplicationTest::oneInstance()
{
    QCOMPARE(TApplication::instance(), nullptr);
    {
        TApplication application(*qApp);
        QCOMPARE(TApplication::instance(), &application);
    }
    QCOMPARE(TApplication::instance(), nullptr);
}

void ApplicationTest::identity()
{
    const TApplication application(*qApp);
    QCOMPARE(application.Title(), QStringLiteral("Фидерон2"));
    QCOMPARE(ApplicationTitle(), QStringLiteral("Фидерон2"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("fideron2"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.1.2"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("fideron2"));
    QVERIFY(application.ShowHint());  // hints are on for the program

    // The icon is checked both on the object and as Qt's window icon, each rendered at the asset's
    // own size so that no scaling enters the comparison.
    const QImage icon = Comparable(assets::MainIcon());
    QCOMPARE(Comparable(application.Icon().pixmap(icon.size()).toImage()), icon);
    QCOMPARE(Comparable(QGuiApplication::windowIcon().pixmap(icon.size()).toImage()), icon);
}

// The title must not become Qt's display name, which Qt appends to window captions that lack it.
void ApplicationTest::windowCaptionKeepsItsOwnText()
{
    const TApplication application(*qApp);
    QVERIFY(QGuiApplication::applicationDisplayName() != application.Title());
#ifdef FIDERON_PLATFORM_WINDOW
    // With the application object alive, the platform's formatting must leave this caption as it
    // is, with nothing appended after the separator.
    const QString caption = QStringLiteral("Фидерон 2");
    QCOMPARE(CaptionRule::formatWindowTitle(caption, QStringLiteral(" \u2014 ")), caption);
#endif
}

void ApplicationTest::separatorRule_data()
{
    // symbol is what the region reports; separator is what DecimalSeparatorOf must make of it.
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<char>("separator");
    QTest::newRow("comma") << "," << ',';
    QTest::newRow("full stop") << "." << '.';
    QTest::newRow("other ASCII character") << ";" << ';';
    // These rows cover each way a symbol is refused (no character, more than one, non-ASCII, NUL),
    // and each one falls back to the full stop.
    QTest::newRow("empty") << "" << '.';
    QTest::newRow("two characters") << ",," << '.';
    QTest::newRow("Arabic decimal separator") << "\u066B" << '.';
    QTest::newRow("middle dot") << "\u00B7" << '.';
    QTest::newRow("NUL") << QString(QChar(u'\0')) << '.';
}

void ApplicationTest::separatorRule()
{
    QFETCH(QString, symbol);
    QFETCH(char, separator);
    QCOMPARE(DecimalSeparatorOf(symbol), separator);
}

// The test list starts this program with LC_ALL set to one region or another.
void ApplicationTest::separatorOfTheRegion()
{
    struct Region {
        const char* lcAll;
        char separator;
    };
    // Only these two LC_ALL values have a known answer; the match is exact, so a differently
    // spelled value such as "ru_RU.utf8" finds no entry and the test is skipped.
    constexpr Region kRegions[] = {{"ru_RU.UTF-8", ','}, {"en_US.UTF-8", '.'}};
    const QByteArray lcAll = qgetenv("LC_ALL");
    const auto region = std::find_if(std::begin(kRegions), std::end(kRegions),
                                     [&](const Region& r) { return lcAll == r.lcAll; });
    if (region == std::end(kRegions))
        QSKIP("LC_ALL names none of the regions this test knows");

    // Constructed after the lookup, so the separator it reads comes from the region LC_ALL
    // selected.
    const TApplication application(*qApp);
    QCOMPARE(application.DecimalSeparator(), region->separator);
}

void ApplicationTest::localeChangeResetsProgramLocale()
{
    const TApplication application(*qApp);
    const char regional = application.DecimalSeparator();
    // Picks a locale whose separator differs from the regional one: a comma region gets en_US with
    // '.', any other region gets de_DE with ','.
    const QLocale other = regional == ',' ? QLocale(QLocale::English, QLocale::UnitedStates)
                                          : QLocale(QLocale::German, QLocale::Germany);

    QLocale::setDefault(other);
    QCOMPARE(application.DecimalSeparator(), regional);  // taken only at start and at announcements

    // The announcement makes TApplication reset the default locale to the system one, which the
    // next two checks see; the separator stays as it was because the system settings themselves
    // did not change.
    AnnounceLocaleChange();
    QCOMPARE(QLocale().name(), QLocale::system().name());
    QCOMPARE(QLocale().decimalPoint(), QLocale::system().decimalPoint());
    QCOMPARE(application.DecimalSeparator(), regional);
}

void ApplicationTest::localeChangeReadsSeparatorAgain_data()
{
    // Both kinds of symbol appear, passed through and refused, now reaching DecimalSeparatorOf
    // through the system locale and the announcement instead of by a direct call.
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<char>("separator");
    QTest::newRow("comma") << "," << ',';
    QTest::newRow("full stop") << "." << '.';
    QTest::newRow("apostrophe") << "'" << '\'';
    QTest::newRow("two characters") << "::" << '.';
    QTest::newRow("Arabic decimal separator") << "\u066B" << '.';
}

void ApplicationTest::localeChangeReadsSeparatorAgain()
{
#ifdef FIDERON_FAKE_SYSTEM_LOCALE
    QFETCH(QString, symbol);
    QFETCH(char, separator);
    const TApplication application(*qApp);
    const char regional = application.DecimalSeparator();
    {
        // While settings lives, QLocale::system() reports symbol; the announcement inside must
        // pick it up, and the default locale must follow it too.
        const RegionalSettings settings(symbol);
        QCOMPARE(application.DecimalSeparator(), regional);  // nothing announced yet
        AnnounceLocaleChange();
        QCOMPARE(application.DecimalSeparator(), separator);
        QCOMPARE(QLocale().decimalPoint(), symbol);
    }
    // Once settings is gone, a second announcement must bring back the region's own separator.
    AnnounceLocaleChange();
    QCOMPARE(application.DecimalSeparator(), regional);
#else
    QSKIP("Qt's private headers are not installed: no stand-in for the regional settings");
#endif
}

// QTEST_MAIN creates the QApplication that qApp refers to in every test.
QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
