#pragma once

#include <QString>

// What a push notification points to, which decides the screen a tap opens.
enum class NotificationType {
    course,
    testSeries,
    youtubePlayer,
    webview,
    folderCourses,
    liveClasses,
    groupChats,
    doubts,
    store,
    eBooks,
    liveClassById,
    feed,
    liveTests,
};

// The type a wire code stands for: "27" is an older code of liveClassById and
// any code not known, the empty text included, is a course.
[[nodiscard]] NotificationType notificationTypeFromCode(const QString& code);
// The code a type is written back with.
[[nodiscard]] QString notificationTypeCode(NotificationType type);
