#include "platform/hint.h"

#include "platform/application.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Qt does not tell the height of the pointer's shape; this is that of the usual arrow.
constexpr int kCursorHeight = 20;

// The box itself: a tooltip-type window in the hint colours that never takes the pointer, so
// it cannot make the pointer leave the widget it explains.
class HintWindow : public QLabel {
public:
    explicit HintWindow(QWidget* owner)
        : QLabel(owner, Qt::ToolTip | Qt::BypassGraphicsProxyWidget | Qt::WindowTransparentForInput)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setTextFormat(Qt::PlainText);
        setFont(QApplication::font("QTipLabel"));
        setPalette(QToolTip::palette());
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(2);
    }

    // One line as wide as the text; broken between words only where the screen is narrower.
    void ShowAt(const QString& text, QPoint place, const QRect& screen)
    {
        setText(text);
        setWordWrap(false);
        resize(sizeHint());
        move(KeptWithin(QRect(place, size()), screen));
        show();
        // Only now is the frame known that a platform may draw around even a hint.
        const QSize frame = frameGeometry().size() - size();
        if (width() + frame.width() > screen.width()) {
            setWordWrap(true);
            const int width = screen.width() - frame.width();
            resize(width, heightForWidth(width));
        }
        const QRect outer(frameGeometry().topLeft(), size() + frame);
        move(pos() + KeptWithin(outer, screen) - outer.topLeft());
    }

private:
    // The top-left corner that keeps `box` within `area`, moving it as little as possible.
    static QPoint KeptWithin(const QRect& box, const QRect& area)
    {
        return {std::max(area.left(), std::min(box.left(), area.right() + 1 - box.width())),
                std::max(area.top(), std::min(box.top(), area.bottom() + 1 - box.height()))};
    }
};

bool HintsOn()
{
    const TApplication* const application = TApplication::instance();
    return !application || application->ShowHint();
}

// The hint of one widget. It watches the whole application, since any key press, button press
// or wheel turn anywhere ends the hint.
class HintController : public QObject {
public:
    HintController(QWidget& widget, QString text);
    ~HintController() override;

    QWidget& Widget() const { return widget_; }
    void SetText(QString text) { text_ = std::move(text); }
    const QLabel* Shown() const { return state_ == State::Shown ? window_.data() : nullptr; }
    // Ends the hint; the pointer still rests on the widget, so its next move starts a new pause.
    void Cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State {
        Away,     // the pointer is not on the widget
        Resting,  // on the widget, no pause running
        Waiting,  // on the widget, the pause is running
        Shown,    // the hint is on the screen
        Spent,    // the hint has been shown its time; it waits for the pointer to leave
    };

    void Move(QPoint pointer);
    void Show();
    void Expire();
    void Leave();
    void Close(State next);

    QWidget& widget_;
    QString text_;
    State state_ = State::Away;
    QPoint pointer_;
    QTimer pause_;
    QTimer stay_;
    QPointer<HintWindow> window_;
};

std::vector<HintController*>& Controllers()
{
    static std::vector<HintController*> controllers;
    return controllers;
}

HintController::HintController(QWidget& widget, QString text)
    : QObject(&widget), widget_(widget), text_(std::move(text))
{
    // Precise: a coarse timer may fire a few percent early.
    for (auto [timer, interval] : {std::pair{&pause_, kHintPauseMs}, std::pair{&stay_, kHintHidePauseMs}}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(interval);
    }
    connect(&pause_, &QTimer::timeout, this, &HintController::Show);
    connect(&stay_, &QTimer::timeout, this, &HintController::Expire);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &HintController::Cancel);
    widget_.setMouseTracking(true);
    qApp->installEventFilter(this);
    Controllers().push_back(this);
}

HintController::~HintController()
{
    std::erase(Controllers(), this);
}

bool HintController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        // An enter while the pointer is already on the widget is just another move.
        if (watched == &widget_)
            Move(static_cast<const QSinglePointEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        if (watched == &widget_)
            Leave();
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
        Cancel();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void HintController::Move(QPoint pointer)
{
    pointer_ = pointer;
    // A resting pointer starts its pause anew with each move; a shown or spent hint stays as it is.
    if (state_ == State::Shown || state_ == State::Spent)
        return;
    state_ = State::Waiting;
    pause_.start();
}

void HintController::Show()
{
    if (!HintsOn() || QGuiApplication::applicationState() != Qt::ApplicationActive || !widget_.isVisible()) {
        state_ = State::Resting;
        return;
    }
    if (!window_)
        window_ = new HintWindow(&widget_);
    const QScreen* const screen = QGuiApplication::screenAt(pointer_);
    const QRect area = (screen ? screen : widget_.screen())->geometry();
    window_->ShowAt(text_, pointer_ + QPoint(0, kCursorHeight), area);
    state_ = State::Shown;
    stay_.start();
}

void HintController::Expire()
{
    Close(State::Spent);
}

void HintController::Leave()
{
    Close(State::Away);
}

void HintController::Cancel()
{
    if (state_ == State::Waiting || state_ == State::Shown)
        Close(State::Resting);
}

void HintController::Close(State next)
{
    pause_.stop();
    stay_.stop();
    if (window_)
        window_->hide();
    state_ = next;
}

}  // namespace

void InstallHint(QWidget* widget, const QString& text)
{
    Q_ASSERT(widget);
    for (HintController* const controller : Controllers()) {
        if (&controller->Widget() == widget) {
            controller->SetText(text);
            return;
        }
    }
    new HintController(*widget, text);  // owned by the widget
}

void HideHint()
{
    for (HintController* const controller : Controllers())
        controller->Cancel();
}

const QLabel* VisibleHint()
{
    for (const HintController* const controller : Controllers()) {
        if (const QLabel* const shown = controller->Shown(); shown && shown->isVisible())
            return shown;
    }
    return nullptr;
}
