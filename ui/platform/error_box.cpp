#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/modal_return.h"

#include <QMessageBox>

QString WithFullStop(const QString& message)
{
    // Compared by code: everything from the colon upwards, letters, digits and any non-ASCII
    // character included, is above the full stop (0x2E).
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void ShowErrorBox(const QString& message)
{
    const ModalReturn modalReturn;
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), WithFullStop(message), QMessageBox::Ok);
    // A field's text is quoted in the message; it must show literally, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
