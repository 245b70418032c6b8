/*
 * Builds the path below the application's data location without creating the folder.
 */
#include "platform/os/download_directory.h"

#include <QStandardPaths>

namespace os {

QString downloadDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/downloads");
}

} // namespace os
