#include "credits.h"

// The address is a build setting (FIDERON_CONTACT_EMAIL), so that whoever ships the program
// names themselves.
QString CreditsText()
{
    return QStringLiteral("Отдельное спасибо qx7lem. По всем вопросоам обращайтесь ") +
           QStringLiteral(FIDERON_CONTACT_EMAIL);
}
