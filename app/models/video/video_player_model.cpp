/*
 * Makes a copy of a player's input with another URL, and a log line of it in which absent values
 * read as null and the URL passes through a helper that depends on the build.
 */
#include "app/models/video/video_player_model.h"

#include "app/helpers/log_redaction.h"

#include <initializer_list>
#include <utility>

namespace {

// An absent value and the text "null" look the same in the log.
QString playerModelValueText(const std::optional<QString>& value)
{
    return value.value_or(QStringLiteral("null"));
}

QString playerModelUrlText(const QString& url)
{
#ifdef QT_NO_DEBUG
    Q_UNUSED(url)
    return QString(LogRedaction::kRedacted);
#else
    return url;
#endif
}

} // namespace

VideoPlayerModel VideoPlayerModel::copyWith(const QString& newUrl) const
{
    VideoPlayerModel copy = *this;
    copy.url = newUrl;
    return copy;
}

QString VideoPlayerModel::toString() const
{
    // The outer test asks whether the flag is set at all and the inner one reads it, so none stays
    // apart from false in the log.
    const QString drm = isDrm ? (*isDrm ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
    // recordingType, encryptedLinks and streamLink are not in this list and so are left out of the
    // text.
    const std::initializer_list<std::pair<QLatin1StringView, QString>> fields = {
        {QLatin1StringView("courseId"), playerModelValueText(courseId)},
        {QLatin1StringView("ytFlag"), playerModelValueText(ytFlag)},
        {QLatin1StringView("chatId"), playerModelValueText(chatId)},
        {QLatin1StringView("videoId"), playerModelValueText(videoId)},
        {QLatin1StringView("isDrm"), drm},
        {QLatin1StringView("url"), playerModelUrlText(url)},
        {QLatin1StringView("title"), title},
        {QLatin1StringView("image"), playerModelValueText(image)},
    };
    QString text = QStringLiteral("VideoPlayerModel{id: ") + id;
    for (const auto& [name, value] : fields)
        text += QStringLiteral(", ") + name + QStringLiteral(": ") + value;
    return text + u'}';
}
