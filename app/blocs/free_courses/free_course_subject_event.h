#pragma once

#include <QString>

#include <variant>

// The topics (chapters) of one subject of an exam.
struct LoadFreeCourseTopics {
    QString examId;
    QString subjectId;
    bool operator==(const LoadFreeCourseTopics&) const = default;
};
// The recorded free classes of one topic.
struct LoadFreeCourseRecorded {
    QString examId;
    QString subjectId;
    QString topicId;
    bool operator==(const LoadFreeCourseRecorded&) const = default;
};

using FreeCourseSubjectEvent = std::variant<LoadFreeCourseTopics, LoadFreeCourseRecorded>;
