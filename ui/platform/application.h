#pragma once
// The application object beside the QApplication: the program's title and icon, the hint
// switch, the regional decimal separator and the failure report.

#include <QIcon>
#include <QObject>
#include <QString>

#include <exception>

class QApplication;
class QEvent;

class TApplication : public QObject {
    Q_OBJECT

public:
    // One instance, made in main() right after the QApplication and kept until the loop ends.
    explicit TApplication(QApplication& app);
    ~TApplication() override;

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The one instance, or nullptr while none exists.
    static TApplication* instance();

    // "Фидерон2": the taskbar text and the caption of both dialogs. Deliberately not the
    // window caption "Фидерон 2", and not QGuiApplication's display name (Qt would append
    // that to every window caption).
    QString Title() const;
    QIcon Icon() const;

    // Program-wide hint switch; on from start-up. A widget's own hint shows only while it is on.
    bool ShowHint() const;
    void SetShowHint(bool on);

    // The decimal separator of the user's regional settings, as read at start-up or at the
    // last announced change of those settings.
    char DecimalSeparator() const;

    // The failure report: shows the failure's message in the error box and returns when the
    // user has closed it. The program goes on with its windows as they were.
    void HandleException(const std::exception& failure);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadRegionalSettings();

    QApplication& app_;
    const QString title_;
    const QIcon icon_;
    bool showHint_ = true;
    char decimalSeparator_ = '.';
};

// The caption of the dialogs: the application's title, also when no TApplication exists.
QString ApplicationTitle();
