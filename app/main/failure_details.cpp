/*
 * Joins the fields into one text, starting a new line for context and for stack only when they are
 * filled.
 */
#include "app/main/failure_details.h"

QString FailureDetails::toString() const
{
    QString text = QStringLiteral("Exception caught by ") % library % QStringLiteral(": ") % exception;
    if (!context.isEmpty())
        text += QStringLiteral("\nThe following was being built: ") % context;
    if (!stack.isEmpty())
        text += u'\n' % stack;
    return text;
}
