/*
 * Reads the web channel script from the compiled-in Qt resources anew on each call, without
 * caching it.
 */
#include "app/web/web_channel_library.h"

#include <QFile>

#include <stdexcept>

QString webChannelLibrary()
{
    QFile library(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!library.open(QIODevice::ReadOnly))
        throw std::runtime_error("the web channel library is missing");
    return QString::fromUtf8(library.readAll());
}
