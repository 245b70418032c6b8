#include "app/helpers/ui_helper_youtube.h"

#include "app/helpers/ui_helper_noe.h"

#include <QRegularExpression>
#include <QUrl>

namespace UIHelper {
namespace {

// YouTube ids have 11 characters; a text shorter than this is taken as one.
constexpr qsizetype kShortestLink = 12;

const QRegularExpression& linkPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(https?://)?(www.)?youtu(be|.be)?(\.com)?/.+)"));
    return pattern;
}

// The id is the run after the host and path form, up to a query, fragment or
// line end.
const QRegularExpression& videoIdPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(https?://(?:m.)?(?:www\.)?)"
                       R"((?:youtu\.be/|(?:youtube|youtube-nocookie)\.com/)"
                       R"((?:watch|live/|\w+\?(?:feature=\w+.\w+&)?v=|v/|e/|embed/|user/(?:[\w#]+/)+)))"
                       R"(([^&#?\n]+))"));
    return pattern;
}

} // namespace

bool isYoutubeUrl(const QString& text)
{
    return !isStringNOE(text) && linkPattern().match(text).hasMatch();
}

QString getVideoIdFromYoutubeUrl(const QString& text)
{
    if (isStringNOE(text)) {
        return {};
    }
    if (text.size() < kShortestLink) {
        return text;
    }
    return videoIdPattern().match(text).captured(1);
}

QString getThumbnail(const QString& idOrUrl)
{
    if (isStringNOE(idOrUrl)) {
        return {};
    }
    if (idOrUrl.contains(QStringLiteral("http"))) {
        return idOrUrl;
    }
    // Encoded, so an id can only ever name a path segment of the image host.
    return QStringLiteral("https://img.youtube.com/vi/") % QString::fromLatin1(QUrl::toPercentEncoding(idOrUrl)) %
           QStringLiteral("/maxresdefault.jpg");
}

} // namespace UIHelper
