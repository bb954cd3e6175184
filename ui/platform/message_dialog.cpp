#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/message_layout.h"
#include "platform/modal_return.h"

#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// The OK button is both the default and the cancel button: Enter and Esc click it, but only
// with Shift, Ctrl and Alt released; with any of them held the key does nothing.
class ButtonKeys : public QObject {
public:
    ButtonKeys(QPushButton& button, QObject* parent) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* const key = static_cast<const QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            if (!(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
                button_.click();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    QPushButton& button_;
};

QRect ScreenGeometry()
{
    const QScreen* const screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 640, 480);
}

// The top-left corner that centres `size` on the screen, halves rounded down.
QPoint Centred(QSize size, const QRect& screen)
{
    return {screen.x() + (screen.width() - size.width()) / 2, screen.y() + (screen.height() - size.height()) / 2};
}

}  // namespace

void ShowMessage(const QString& text)
{
    const ModalReturn modalReturn;
    const QRect screen = ScreenGeometry();
    const QFont font = MessageFont();
    const MessageLayout layout = LayOutMessage(font, screen.width(), text);

    // A fixed dialog frame with a title bar and a close box; no minimise or maximise box.
    QDialog dialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(ApplicationTitle());
    // An empty icon of its own, so that the application icon is not shown in its place.
    dialog.setWindowIcon(QIcon());
    dialog.setLayoutDirection(Qt::LeftToRight);
    dialog.setFont(font);

    auto* const label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(layout.text);

    auto* const button = new QPushButton(QStringLiteral("OK"), &dialog);
    button->setDefault(true);
    button->setGeometry(layout.button);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* const keys = new ButtonKeys(*button, &dialog);
    button->installEventFilter(keys);
    dialog.installEventFilter(keys);

    dialog.setFixedSize(layout.client);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.move(Centred(layout.client, screen));
    button->setFocus(Qt::OtherFocusReason);
    // Shown first, so that the frame's size is known where the platform tells it at once.
    dialog.show();
    const QRect frame = dialog.frameGeometry();
    dialog.move(dialog.pos() + Centred(frame.size(), screen) - frame.topLeft());
    dialog.exec();
}
