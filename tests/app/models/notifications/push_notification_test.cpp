#include "app/models/notifications/push_notification.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

namespace {

TEST(PushNotification, TypesReadFromTheirCodesAndUnknownCodesAreCourses)
{
    const struct {
        const char* code;
        NotificationType type;
        const char* written;
    } cases[] = {
        {"2", NotificationType::testSeries, "2"},      {"16", NotificationType::groupChats, "16"},
        {"27", NotificationType::liveClassById, "28"}, {"28", NotificationType::liveClassById, "28"},
        {"99", NotificationType::course, "1"},         {"", NotificationType::course, "1"},
    };
    for (const auto& [code, type, written] : cases) {
        EXPECT_EQ(notificationTypeFromCode(QString::fromUtf8(code)), type) << code;
        EXPECT_EQ(notificationTypeCode(type), QString::fromUtf8(written)) << code;
    }
}

TEST(PushNotification, WritesAllSixteenKeysAndReadsThemBack)
{
    const PushNotification notification = PushNotification::fromMap(
        {{"itemtype", "10"}, {"body", "Hi {name}"}, {"courseId", "12"}, {"enable_click_tracking", 1}});
    EXPECT_FALSE(notification.isRead) << "missing";
    const tk::Json map = notification.toMap();
    EXPECT_EQ(map.size(), 16U);
    EXPECT_EQ(map["itemtype"], "10");
    EXPECT_EQ(map["url"], nullptr);
    EXPECT_EQ(PushNotification::fromJson(notification.toJson()), notification);
}

TEST(PushNotification, AMissingTypeOrAMistypedMemberFails)
{
    const struct {
        tk::Json map;
        const char* path;
    } cases[] = {
        {{{"body", "x"}}, "itemtype"},
        {{{"itemtype", 1}}, "itemtype"},
        {{{"itemtype", "1"}, {"body", 3}}, "body"},
        {{{"itemtype", "1"}, {"receivedAt", "1700"}}, "receivedAt"},
        {{{"itemtype", "1"}, {"isRead", "true"}}, "isRead"},
    };
    for (const auto& [map, path] : cases) {
        EXPECT_EQ(ts::formatErrorPath([&map] { return PushNotification::fromMap(map); }), path);
    }
}

} // namespace
