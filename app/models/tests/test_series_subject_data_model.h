#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// One subject of a test series.
struct TestSeriesSubjectDataModel final {
    // Handed to the tests screen; "-1" is the uncategorised subject.
    QString subjectid;
    QString subjectName;
    QString subjectLogo;
    QString sortingparam;
    qint64 isPaid = 0;

    // Throws tk::FormatError unless the four texts are texts and "is_paid" an
    // integer.
    [[nodiscard]] static TestSeriesSubjectDataModel fromJson(const tk::Json& json);
    // subjectid, subject_name, subject_logo, sortingparam, is_paid.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestSeriesSubjectDataModel&, const TestSeriesSubjectDataModel&) = default;
};
