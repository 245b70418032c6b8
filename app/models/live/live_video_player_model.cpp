/*
 * Carries a player's launch values, with a way to swap the link and a log text that hides
 * credentials.
 */
#include "app/models/live/live_video_player_model.h"

#include "toolkit/text/dart_text.h"

namespace {

QString playerModelText(const std::optional<QString>& value)
{
    // An absent member and one holding the text "null" look the same in the log, while an empty
    // text prints as nothing.
    return value ? *value : tk::dartText(nullptr);
}

// A credential's place in the log: whether it is there, never its value.
QString playerModelSecret(const std::optional<QString>& value)
{
    // Only presence is tested, so an empty credential also shows as set.
    return value ? QStringLiteral("<set>") : tk::dartText(nullptr);
}

} // namespace

LiveVideoPlayerModel LiveVideoPlayerModel::copyWith(const QString& newUrl) const
{
    // The copy is taken whole before the link is replaced, so members added later are carried over
    // without a change here.
    LiveVideoPlayerModel copy = *this;
    copy.url = newUrl;
    return copy;
}

QString LiveVideoPlayerModel::toString() const
{
    // Members are listed by hand, so a new one has to be added here, through playerModelSecret if
    // it is a credential.
    return QStringLiteral("LiveVideoPlayerModel{id: ") + playerModelText(id) + QStringLiteral(", courseId: ") +
           playerModelText(courseId) + QStringLiteral(", ytFlag: ") + playerModelText(ytFlag) +
           QStringLiteral(", chatId: ") + playerModelText(chatId) + QStringLiteral(", videoId: ") +
           playerModelText(videoId) + QStringLiteral(", url: ") + playerModelText(url) + QStringLiteral(", title: ") +
           playerModelText(title) + QStringLiteral(", image: ") + playerModelText(image) +
           QStringLiteral(", liveRewindEnable: ") + playerModelText(liveRewindEnable) +
           QStringLiteral(", recordingSchedule: ") + playerModelText(recordingSchedule) +
           QStringLiteral(", chatStatus: ") + playerModelText(chatStatus) + QStringLiteral(", hostedPlayerUrl: ") +
           playerModelText(hostedPlayerUrl) + QStringLiteral(", hostedPlayerToken: ") +
           playerModelSecret(hostedPlayerToken) + QStringLiteral(", hostedCookieValue: ") +
           playerModelSecret(hostedCookieValue) + QStringLiteral(", hostedCookieKey: ") +
           playerModelText(hostedCookieKey) + QStringLiteral(", enablePreview: ") + tk::dartText(enablePreview) + u'}';
}
