#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One exam of the free-class catalogue.
struct FreeCoursesExamData final {
    QString id;
    QString examName;
    QString examCategory;
    QString examLogo;
    // Carried only: lists keep the server's order.
    QString sortingparam;
    // The exam's free videos; an exam with none is not listed.
    qint64 totalvideos = 0;

    // Throws tk::FormatError, naming the key, for a text member missing or
    // not a text, or a "totalvideos" that is not an integer.
    [[nodiscard]] static FreeCoursesExamData fromJson(const tk::Json& json);
    // id, exam_name, exam_category, exam_logo, sortingparam, totalvideos.
    [[nodiscard]] tk::Json toJson() const;
};
