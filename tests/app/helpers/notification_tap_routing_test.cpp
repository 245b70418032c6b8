/*
 * Checks which screen a tapped push notification leads to. Tests build a PushNotification with
 * usable values, spoil or change single fields, and compare the result of onNotificationTapped: a
 * ScreenRequest with its arguments in order, or no value when nothing should open. The stored user
 * id decides first, since without it a tap leads to the welcome screen whatever its type. Tests of
 * the routes themselves therefore have to call signIn() before tapping.
 */
#include "app/helpers/notification_helper.h"
#include "app/models/notifications/push_notification.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/storage/local_repo_fixture.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Fills the fields with values the routes accept, so a test can spoil a single one and know that
// this field alone closed the route.
PushNotification tapped(NotificationType type)
{
    PushNotification notification;
    notification.type = type;
    notification.title = QStringLiteral("New class");
    notification.itemId = QStringLiteral("12");
    notification.url = QStringLiteral("https://lindmar.example/page");
    notification.courseId = QStringLiteral("88");
    notification.roomId = QStringLiteral("r1");
    notification.isFolderWise = QStringLiteral("1");
    return notification;
}

class NotificationTapRouting : public LocalRepoTest {
protected:
    // Storing a user id is all that being signed in means to these tests; "41" has no further
    // role.
    static void signIn() { (void)LocalRepo::writeText(local_repo_keys::kUserId, QStringLiteral("41")); }
};

TEST_F(NotificationTapRouting, EachTypeOpensItsScreenWhenItHasWhatItNeeds)
{
    signIn();
    // Applies `change` to a notification of its own, so one row's edit cannot reach another row.
    const auto without = [](NotificationType type, auto change) {
        PushNotification notification = tapped(type);
        change(notification);
        return notification;
    };
    const QString url = QStringLiteral("https://lindmar.example/page");
    // An empty `{}` as the screen means no value, so nothing opens. That differs from the store
    // row, whose ScreenRequest exists and merely has no arguments. Rows come in pairs where a
    // field is required: the same type once complete and once with that field missing, blank or
    // "0".
    const struct {
        const char* name;
        PushNotification notification;
        std::optional<ScreenRequest> screen;
    } cases[] = {
        {"course", tapped(NotificationType::course), ScreenRequest{ScreenId::CourseDetails, {"12"}}},
        {"course id 0", without(NotificationType::course, [](auto& n) { n.itemId = QStringLiteral("0"); }), {}},
        {"course id blank", without(NotificationType::course, [](auto& n) { n.itemId = QStringLiteral(" "); }), {}},
        {"test series", tapped(NotificationType::testSeries), ScreenRequest{ScreenId::TestSeriesById, {"12"}}},
        {"youtube", tapped(NotificationType::youtubePlayer),
         ScreenRequest{ScreenId::PlayerOneYoutube, {url, "New class"}}},
        {"youtube without title", without(NotificationType::youtubePlayer, [](auto& n) { n.title.reset(); }), {}},
        {"web page", tapped(NotificationType::webview), ScreenRequest{ScreenId::MyWebView, {url, true, 0.0}}},
        {"web page without url", without(NotificationType::webview, [](auto& n) { n.url.reset(); }), {}},
        {"folder course", tapped(NotificationType::folderCourses), ScreenRequest{ScreenId::FolderCourseById, {"12"}}},
        {"live classes", tapped(NotificationType::liveClasses), ScreenRequest{ScreenId::VideoTimetable, {"Live"}}},
        {"group chat", tapped(NotificationType::groupChats),
         ScreenRequest{ScreenId::GroupChatByIdScreen, {true, "r1", "88"}}},
        {"group chat without room", without(NotificationType::groupChats, [](auto& n) { n.roomId.reset(); }), {}},
        {"doubts", tapped(NotificationType::doubts), {}},
        {"store", tapped(NotificationType::store), ScreenRequest{ScreenId::Store, {}}},
        {"e-books", tapped(NotificationType::eBooks), {}},
        {"live class by id", tapped(NotificationType::liveClassById),
         ScreenRequest{ScreenId::LiveClassRedirectionScreen, {"12", true, "0", "88", false, true}}},
        {"feed", tapped(NotificationType::feed), ScreenRequest{ScreenId::Feed, {"Feed", "-1"}}},
        {"live tests", tapped(NotificationType::liveTests), {}},
    };
    // The row's name is printed on a mismatch, as the loop would otherwise not tell which
    // notification failed.
    for (const auto& c : cases)
        EXPECT_EQ(NotificationHelper::onNotificationTapped(c.notification), c.screen) << c.name;
}

TEST_F(NotificationTapRouting, ACraftedIdOpensNothing)
{
    // Needed for the refusals below to mean anything: signed out, each tap would give the welcome
    // screen and not an empty result.
    signIn();
    // Covers path steps, a percent-encoded slash, an overlong run of 300 digits, a trailing line
    // break and a null string. "12\n" matters because a pattern ending in $ can match just before
    // a final line break.
    const QStringList crafted{QStringLiteral("../x"), QStringLiteral("12/../../admin"), QStringLiteral("%2F"),
                              QString(300, u'7'),     QStringLiteral("12\n"),           QString()};
    for (const QString& id : crafted) {
        for (NotificationType type : {NotificationType::course, NotificationType::testSeries,
                                      NotificationType::folderCourses, NotificationType::liveClassById}) {
            // Only the item id is replaced; url, course and room keep accepted values, so the
            // refusal can come from nothing else.
            PushNotification notification = tapped(type);
            notification.itemId = id;
            EXPECT_EQ(NotificationHelper::onNotificationTapped(notification), std::nullopt)
                << id.toStdString() << " as the item of type " << int(type);
        }
        // A live class may have no course; a group chat without one already
        // opened nothing.
        for (NotificationType type : {NotificationType::liveClassById, NotificationType::groupChats}) {
            if (id.isEmpty())
                continue;
            // Here the item id stays "12" and the room "r1", which leaves the course id as the
            // sole reason for the refusal.
            PushNotification notification = tapped(type);
            notification.courseId = id;
            EXPECT_EQ(NotificationHelper::onNotificationTapped(notification), std::nullopt)
                << id.toStdString() << " as the course of type " << int(type);
        }
    }
    // A room's id may hold blanks, never another node's path.
    for (const QString& room : {QStringLiteral("r1/../admin"), QStringLiteral("r1.x"), QStringLiteral("r1\n")}) {
        // Slash, dot and line break are each tried at the end of an otherwise accepted room id.
        PushNotification notification = tapped(NotificationType::groupChats);
        notification.roomId = room;
        EXPECT_EQ(NotificationHelper::onNotificationTapped(notification), std::nullopt) << room.toStdString();
    }
    // The counterpart to the refusals: a blank inside the room id is accepted and reaches the
    // screen request unchanged, neither trimmed nor encoded.
    PushNotification spaced = tapped(NotificationType::groupChats);
    spaced.roomId = QStringLiteral("Physics Doubts");
    EXPECT_EQ(NotificationHelper::onNotificationTapped(spaced),
              (ScreenRequest{ScreenId::GroupChatByIdScreen, {true, "Physics Doubts", "88"}}));
}

TEST_F(NotificationTapRouting, SignedOutEveryNotificationOpensTheWelcomeScreen)
{
    // When signed in, doubts and liveTests open nothing, yet here they lead to the welcome screen
    // like course does. The sign-in check therefore has to come before the choice by type.
    for (NotificationType type : {NotificationType::course, NotificationType::doubts, NotificationType::liveTests})
        EXPECT_EQ(NotificationHelper::onNotificationTapped(tapped(type)), (ScreenRequest{ScreenId::Opening, {}}));
}

TEST(NotificationCanRedirect, OnlyAPresentTextThatIsNotBlankOrZero)
{
    EXPECT_TRUE(NotificationHelper::canRedirect(QStringLiteral("12")));
    // Four ways of having no usable id: no value, a null string, blanks only, and "0". The course
    // rows with id "0" and " " show the same rule through the routing.
    for (const std::optional<QString>& text : {std::optional<QString>(), std::optional(QString()),
                                               std::optional(QStringLiteral("  ")), std::optional(QStringLiteral("0"))})
        EXPECT_FALSE(NotificationHelper::canRedirect(text));
}

} // namespace
