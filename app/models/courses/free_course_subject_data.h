#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One subject of an exam in the free-class catalogue.
struct FreeCourseSubjectData final {
    QString subjectid;
    QString subjectname;
    QString subjectlogo;
    QString sortingparam;

    // Throws tk::FormatError, naming the key, for a key missing or not a
    // text.
    [[nodiscard]] static FreeCourseSubjectData fromJson(const tk::Json& json);
    // subjectid, subjectname, subjectlogo, sortingparam.
    [[nodiscard]] tk::Json toJson() const;
};
