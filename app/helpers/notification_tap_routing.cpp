#include "app/helpers/notification_helper.h"

#include "app/helpers/outside_id.h"
#include "app/models/notifications/push_notification.h"
#include "app/storage/local_repo.h"
#include "platform/firebase/database/database_path.h"

namespace {

bool notificationIsFolderWise(const PushNotification& notification)
{
    return notification.isFolderWise == u"1";
}

// An item id that names no item, or one of a form the platform never gives,
// opens nothing.
bool isOpenableItemId(const std::optional<QString>& value)
{
    return NotificationHelper::canRedirect(value) && isWellFormedOutsideId(*value);
}

std::optional<ScreenRequest> whenRedirectable(const std::optional<QString>& value, ScreenId screen)
{
    if (!isOpenableItemId(value))
        return std::nullopt;
    return ScreenRequest{screen, {*value}};
}

} // namespace

bool NotificationHelper::canRedirect(const std::optional<QString>& text)
{
    return text && !text->trimmed().isEmpty() && *text != u"0";
}

std::optional<ScreenRequest> NotificationHelper::onNotificationTapped(const PushNotification& notification)
{
    if (LocalRepo().getUserId().isEmpty())
        return ScreenRequest{.id = ScreenId::Opening};
    const QString itemId = notification.itemId.value_or(QString());
    const QString courseId = notification.courseId.value_or(QString());
    switch (notification.type) {
    case NotificationType::course:
        return whenRedirectable(notification.itemId, ScreenId::CourseDetails);
    case NotificationType::testSeries:
        return whenRedirectable(notification.itemId, ScreenId::TestSeriesById);
    case NotificationType::youtubePlayer:
        if (!canRedirect(notification.url) || !notification.title)
            return std::nullopt;
        return ScreenRequest{ScreenId::PlayerOneYoutube, {*notification.url, *notification.title}};
    case NotificationType::webview:
        if (!canRedirect(notification.url))
            return std::nullopt;
        // With its app bar and no side margin.
        return ScreenRequest{ScreenId::MyWebView, {*notification.url, true, 0.0}};
    case NotificationType::folderCourses:
        return whenRedirectable(notification.itemId, ScreenId::FolderCourseById);
    case NotificationType::liveClasses:
        return ScreenRequest{ScreenId::VideoTimetable, {QStringLiteral("Live")}};
    case NotificationType::groupChats:
        // A room's id may hold blanks, so it is held to what one database
        // key may be: it can name no other node.
        if (!isWellFormedOutsideId(courseId) || notification.roomId.value_or(QString()).trimmed().isEmpty() ||
            !firebase::DatabasePath::keyProblem(*notification.roomId).isEmpty())
            return std::nullopt;
        return ScreenRequest{ScreenId::GroupChatByIdScreen,
                             {notificationIsFolderWise(notification), *notification.roomId, courseId}};
    case NotificationType::store:
        return ScreenRequest{.id = ScreenId::Store};
    case NotificationType::liveClassById:
        if (!isOpenableItemId(notification.itemId) || (!courseId.isEmpty() && !isWellFormedOutsideId(courseId)))
            return std::nullopt;
        // No player flag ("0"); opened from the history, not from a push
        // message. The purchase state is left out: the live-class page takes
        // it from the server's details of the class, never from the
        // notification.
        return ScreenRequest{
            ScreenId::LiveClassRedirectionScreen,
            {itemId, notificationIsFolderWise(notification), QStringLiteral("0"), courseId, false, true}};
    case NotificationType::feed:
        return ScreenRequest{ScreenId::Feed, {QStringLiteral("Feed"), QStringLiteral("-1")}};
    case NotificationType::doubts:
    case NotificationType::eBooks:
    case NotificationType::liveTests:
        return std::nullopt;
    }
    return std::nullopt;
}
