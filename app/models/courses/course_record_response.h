#pragma once

#include "app/models/courses/course_record_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// The answer of the content lists: a course's recorded classes, its demo
// items, one page of a content folder and the past live classes.
struct CourseRecordResponse final {
    qint64 status = 0;
    std::optional<QString> msg;
    QList<CourseRecordData> data;
    QString message;
    qint64 total = 0;

    // Throws tk::FormatError, naming the key, unless "status" and "total" are
    // integers, "message" a text, "msg" a text, null or absent, and "data" a
    // list of valid content items.
    [[nodiscard]] static CourseRecordResponse fromJson(const tk::Json& json);
    // status, msg (null when none), data, message, total.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseRecordResponse&, const CourseRecordResponse&) = default;
};
