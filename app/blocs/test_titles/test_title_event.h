#pragma once

#include <QString>

#include <variant>

// Loads the tests of one series and subject.
struct LoadTestTitle {
    // Always "-1": the whole list.
    QString start;
    QString testSeriesId;
    // "-1" for a series without subjects.
    QString subjectId;

    // The start takes no part: it is always the same.
    friend bool operator==(const LoadTestTitle& a, const LoadTestTitle& b)
    {
        return a.testSeriesId == b.testSeriesId && a.subjectId == b.subjectId;
    }
};

using TestTitleEvent = std::variant<LoadTestTitle>;
