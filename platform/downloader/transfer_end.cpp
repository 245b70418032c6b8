#include "platform/downloader/transfer_end.h"

namespace os::download_messages {

QString diskFull()
{
    return QStringLiteral("There is not enough free space on the disk. The download is paused: free some space and "
                          "resume it.");
}

QString connectionLost()
{
    return QStringLiteral("The connection was lost. The download is paused: resume it when you are back online.");
}

QString digestMismatch()
{
    return QStringLiteral("The downloaded file does not match the digest the server sent, so it was removed.");
}

QString refused(int status)
{
    return QStringLiteral("The server refused the download (HTTP %1).").arg(status);
}

QString notWritten(const QString& reason)
{
    return QStringLiteral("The download could not be written: %1").arg(reason);
}

QString redirectRefused()
{
    return QStringLiteral("The download was sent on to an address that is not allowed.");
}

QString certificateRefused()
{
    return QStringLiteral("The server's certificate was not accepted.");
}

QString answersDisagree()
{
    return QStringLiteral("The server's answers to the resumed download did not fit together.");
}

} // namespace os::download_messages
