/*
 * Turns a failure's details into one sectioned text and hands it to the clipboard.
 */
#include "app/main/error_report.h"

#include "app/main/failure_details.h"

#include <QClipboard>
#include <QGuiApplication>

QString errorReport(const FailureDetails& details)
{
    // An empty context reads "N/A" and an empty stack "No stack trace", so each heading has a line
    // below it; exception and library go in as they are.
    return QStringLiteral("Exception:\n") % details.exception % QStringLiteral("\n\nLibrary:\n") % details.library %
           QStringLiteral("\n\nContext:\n") % (details.context.isEmpty() ? QStringLiteral("N/A") : details.context) %
           QStringLiteral("\n\nStack Trace:\n") %
           (details.stack.isEmpty() ? QStringLiteral("No stack trace") : details.stack) %
           QStringLiteral("\n\nFull Details:\n") % details.toString() % u'\n';
}

void copyErrorReport(const FailureDetails& details)
{
    QGuiApplication::clipboard()->setText(errorReport(details));
}
