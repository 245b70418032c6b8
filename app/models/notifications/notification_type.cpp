/*
 * Maps notification codes to types and back through one table, searched from the top in both
 * directions. Unknown input falls back to the course type or its code, so neither direction fails.
 */
#include "app/models/notifications/notification_type.h"

#include <QLatin1StringView>

namespace {

struct TypeCode {
    NotificationType type;
    QLatin1StringView code;
};

// In enum order; the code each type is written with.
constexpr TypeCode kNotificationCodes[] = {
    {NotificationType::course, QLatin1StringView("1")},
    {NotificationType::testSeries, QLatin1StringView("2")},
    {NotificationType::youtubePlayer, QLatin1StringView("3")},
    {NotificationType::webview, QLatin1StringView("4")},
    {NotificationType::folderCourses, QLatin1StringView("7")},
    {NotificationType::liveClasses, QLatin1StringView("10")},
    {NotificationType::groupChats, QLatin1StringView("16")},
    {NotificationType::doubts, QLatin1StringView("13")},
    {NotificationType::store, QLatin1StringView("11")},
    {NotificationType::eBooks, QLatin1StringView("26")},
    {NotificationType::liveClassById, QLatin1StringView("28")},
    {NotificationType::feed, QLatin1StringView("18")},
    {NotificationType::liveTests, QLatin1StringView("29")},
};

// Kept out of the table so that it is read but not written: "27" becomes liveClassById, which is
// written back as "28".
const QLatin1StringView kOlderLiveClassByIdCode("27");

} // namespace

NotificationType notificationTypeFromCode(const QString& code)
{
    if (code == kOlderLiveClassByIdCode) {
        return NotificationType::liveClassById;
    }
    for (const TypeCode& entry : kNotificationCodes) {
        if (entry.code == code) {
            return entry.type;
        }
    }
    // A code without a row, such as "99", ends here and would be written back as "1".
    return NotificationType::course;
}

QString notificationTypeCode(NotificationType type)
{
    for (const TypeCode& entry : kNotificationCodes) {
        if (entry.type == type) {
            return entry.code;
        }
    }
    // Reached only by a type without a row. The course row must stay first for this to match the
    // fallback used in reading.
    return kNotificationCodes[0].code;
}
