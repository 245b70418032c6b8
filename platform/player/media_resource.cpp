#include "platform/player/media_resource.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>

namespace player {

std::optional<QString> mediaUrlRefusal(const QUrl& url, const QString& downloadDirectory)
{
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        if (!QDir::isAbsolutePath(path))
            return QStringLiteral("a local media path must be absolute");
        const QString file = QFileInfo(path).canonicalFilePath();
        const QString folder = QFileInfo(downloadDirectory).canonicalFilePath();
        if (file.isEmpty())
            return QStringLiteral("the local media file does not exist");
        if (folder.isEmpty() || !file.startsWith(folder + QLatin1Char('/')))
            return QStringLiteral("local media is played only from the download folder");
        return std::nullopt;
    }
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return QStringLiteral("remote media is played only over https");
    // Plain http only to this machine, where nothing travels over a network.
    if (scheme == QLatin1String("http") && !QHostAddress(url.host()).isLoopback() &&
        url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("remote media is played only over https");
    return std::nullopt;
}

} // namespace player
