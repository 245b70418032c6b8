/*
 * Judges an address and its request headers before playback, answering with a reason or with
 * nullopt when nothing speaks against them. Local files are checked against the file system, other
 * addresses by scheme and host alone. The first rule broken ends the check, so only one reason is
 * ever given.
 */
#include "platform/player/media_resource.h"

#include "toolkit/net/url_policy.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace player {
namespace {

bool breaksHeaderLine(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0); });
}

// RFC 9110's token: the characters a header name may hold.
bool isHeaderToken(const QString& name)
{
    static constexpr QLatin1String kHeaderTokenMarks("!#$%&'*+-.^_`|~");
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        // The ASCII limit is needed because isLetterOrNumber() also accepts letters such as "é".
        // "X-Id" passes; "X Id" does not.
        return c.unicode() < 0x80 && (c.isLetterOrNumber() || kHeaderTokenMarks.contains(c));
    });
}

} // namespace

std::optional<QString> mediaUrlRefusal(const QUrl& url, const QString& downloadDirectory)
{
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        // A relative path would be resolved against the process's working directory.
        if (!QDir::isAbsolutePath(path))
            return QStringLiteral("a local media path must be absolute");
        // Resolves links and ".." in both paths, so that the comparison below is between real
        // locations. The result is empty when the path does not exist.
        const QString file = QFileInfo(path).canonicalFilePath();
        const QString folder = QFileInfo(downloadDirectory).canonicalFilePath();
        if (file.isEmpty())
            return QStringLiteral("the local media file does not exist");
        // The added slash keeps a sibling out: with the folder "/d/media", "/d/media2/a.mp4" would
        // otherwise match. An empty folder must be refused first, as the prefix would shrink to
        // "/" and match every absolute path.
        if (folder.isEmpty() || !file.startsWith(folder + QLatin1Char('/')))
            return QStringLiteral("local media is played only from the download folder");
        return std::nullopt;
    }
    // Plain http only to this machine, as everywhere else in the app; the
    // player takes the name "localhost" too, which it resolves from the
    // machine's own hosts file.
    const bool localhost = url.scheme() == QLatin1String("http") &&
                           url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
    if (!tk::isAllowedUrl(url) && !localhost)
        return QStringLiteral("remote media is played only over https");
    return std::nullopt;
}

std::optional<QString> requestHeaderRefusal(const PlayerOptions& options)
{
    if (breaksHeaderLine(options.referer))
        return QStringLiteral("the referer holds a line break or a NUL character");
    for (const auto& [name, value] : options.headers) {
        if (!isHeaderToken(name))
            return QStringLiteral("a request header has a name that is not valid");
        if (breaksHeaderLine(value))
            return QStringLiteral("a request header value holds a line break or a NUL character");
    }
    return std::nullopt;
}

std::optional<QString> mediaResourceRefusal(const MediaResource& resource, const QString& downloadDirectory)
{
    if (auto refusal = mediaUrlRefusal(resource.url, downloadDirectory))
        return refusal;
    return requestHeaderRefusal(resource.options);
}

} // namespace player
