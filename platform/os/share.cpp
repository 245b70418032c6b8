/*
 * Copies text to the clipboard once a GUI application is known to exist.
 */
#include "platform/os/share.h"

#include <QClipboard>
#include <QGuiApplication>

#include <stdexcept>

namespace os {

void copyToClipboard(const QString& text)
{
    // The cast also gives null when there is no application object.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw std::logic_error("copyToClipboard: the process has no clipboard without a GUI application");
    QGuiApplication::clipboard()->setText(text);
}

} // namespace os
