#pragma once

#include <QString>

#include <optional>
#include <variant>

// What the series lists, the subject and by-id screens, the test-pass exam
// screen and the quiz-series list ask of the test series controller.
struct LoadAllTestSeries {
    // "-1" asks for the whole list.
    QString start;
    bool operator==(const LoadAllTestSeries&) const = default;
};
struct LoadAllTestSeriesCache {
    bool operator==(const LoadAllTestSeriesCache&) const = default;
};
struct LoadMyTestSeries {
    bool operator==(const LoadMyTestSeries&) const = default;
};
struct LoadMyTestSeriesCache {
    bool operator==(const LoadMyTestSeriesCache&) const = default;
};
struct LoadLiveTestSeries {
    QString start;
    bool operator==(const LoadLiveTestSeries&) const = default;
};
struct LoadLiveTestSeriesCache {
    bool operator==(const LoadLiveTestSeriesCache&) const = default;
};
struct LoadPreviousYearPapers {
    QString start;
    bool operator==(const LoadPreviousYearPapers&) const = default;
};
struct LoadPreviousYearPapersCache {
    bool operator==(const LoadPreviousYearPapersCache&) const = default;
};
struct LoadTestSeriesSubjects {
    QString testSeriesId;
    bool operator==(const LoadTestSeriesSubjects&) const = default;
};
struct LoadTestSeriesById {
    QString id;
    bool operator==(const LoadTestSeriesById&) const = default;
};
// The series of one exam of the test pass, on the test-pass API. The whole
// list is always asked for; `start` is not sent.
struct LoadTestPassTests {
    QString start;
    // Sent only when not blank.
    std::optional<QString> examId;
    std::optional<QString> search;
    bool operator==(const LoadTestPassTests&) const = default;
};
// The first page of quiz series; starts the paging again.
struct LoadAllQuizSeries {
    bool operator==(const LoadAllQuizSeries&) const = default;
};
// The next page of quiz series, near the end of the list's scroll.
struct LoadMoreQuizSeries {
    bool operator==(const LoadMoreQuizSeries&) const = default;
};

using TestSeriesEvent =
    std::variant<LoadAllTestSeries, LoadAllTestSeriesCache, LoadMyTestSeries, LoadMyTestSeriesCache, LoadLiveTestSeries,
                 LoadLiveTestSeriesCache, LoadPreviousYearPapers, LoadPreviousYearPapersCache, LoadTestSeriesSubjects,
                 LoadTestSeriesById, LoadTestPassTests, LoadAllQuizSeries, LoadMoreQuizSeries>;
