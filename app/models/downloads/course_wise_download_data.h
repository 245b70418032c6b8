#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

struct AllCourseData;
struct TestSeriesData;

// The grouping a download is filed under in the downloads screens: a course,
// a test series, or "Others".
struct CourseWiseDownloadData {
    // The course thumbnail or the series logo; "" for others.
    QString thumbnail;
    // The course id, the series id, or "others".
    QString type;
    // The course name, the series title, or "Others".
    QString name;

    // Each maker throws tk::FormatError when one of its three values is not
    // a text.
    [[nodiscard]] static CourseWiseDownloadData fromAllCourseData(const AllCourseData& course);
    [[nodiscard]] static CourseWiseDownloadData fromTestSeriesData(const TestSeriesData& series);
    [[nodiscard]] static CourseWiseDownloadData others();

    // All three keys are required texts.
    [[nodiscard]] static CourseWiseDownloadData fromJson(const tk::Json& json);
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CourseWiseDownloadData&, const CourseWiseDownloadData&) = default;
};
