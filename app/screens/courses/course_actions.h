#pragma once

#include <QString>

#include <optional>

class QWidget;
struct AllCourseData;

// What the course screens open in other parts of the app, each on the
// navigator nearest to `context`. Parts not built yet open their
// placeholders.
namespace course_actions {

// One level of a classic course's recorded classes.
struct RecordedLevel {
    QString courseId;
    QString subjectId;
    QString topicId;
    std::optional<QString> conceptId;
    // None opens the page without a title.
    std::optional<QString> title;
};

// The recorded-classes page of `level`.
void openCourseRecorded(const QWidget* context, const RecordedLevel& level, bool isPaid, const AllCourseData& course);

// A folder course's own screen.
void openFolderCourse(const QWidget* context, const AllCourseData& course);

// Starts buying `course` (CoursePurchaseHelper); `isLinkedCourse` buys a
// linked institute's course through the app's own API.
void startPurchase(const QWidget* context, const AllCourseData& course, bool isLinkedCourse = false);

// Claims a free course (price "-10") on the API root in use.
void buyCourseForFree(const QWidget* context, const AllCourseData& course);

} // namespace course_actions
