#pragma once

#include "app/models/tests/test_series_data.h"
#include "app/models/tests/test_series_subject_data_model.h"

#include <QList>
#include <QString>

#include <variant>

// What the test series controller reports. Every screen that shares it sees
// every state and draws only the kinds of its own loads.
struct TestSeriesInitial {
    bool operator==(const TestSeriesInitial&) const = default;
};
// A list load has started.
struct TestSeriesLoading {
    bool operator==(const TestSeriesLoading&) const = default;
};
// All series, the test-pass series of an exam, or the quiz series so far.
struct AllTestSeriesLoaded {
    QList<TestSeriesData> testSeries;
    // Another quiz page may follow.
    bool hasMore = true;
    bool operator==(const AllTestSeriesLoaded&) const = default;
};
// The next quiz page is on its way; the series so far stay shown.
struct AllTestSeriesLoadingMore {
    QList<TestSeriesData> testSeries;
    bool operator==(const AllTestSeriesLoadingMore&) const = default;
};
struct AllTestSeriesNoData {
    bool operator==(const AllTestSeriesNoData&) const = default;
};
struct MyTestSeriesLoaded {
    QList<TestSeriesData> testSeries;
    bool operator==(const MyTestSeriesLoaded&) const = default;
};
struct MyTestSeriesNoData {
    bool operator==(const MyTestSeriesNoData&) const = default;
};
struct LiveTestSeriesLoaded {
    QList<TestSeriesData> testSeries;
    bool operator==(const LiveTestSeriesLoaded&) const = default;
};
struct LiveTestSeriesNoData {
    bool operator==(const LiveTestSeriesNoData&) const = default;
};
struct PreviousYearLoaded {
    QList<TestSeriesData> testSeries;
    bool operator==(const PreviousYearLoaded&) const = default;
};
struct PreviousYearNoData {
    bool operator==(const PreviousYearNoData&) const = default;
};
// A subjects or by-id load has started.
struct TestSeriesSubjectsLoading {
    bool operator==(const TestSeriesSubjectsLoading&) const = default;
};
struct TestSeriesSubjectLoaded {
    QList<TestSeriesSubjectDataModel> subjects;
    bool operator==(const TestSeriesSubjectLoaded&) const = default;
};
// No subject, or no series of the id asked for.
struct TestSeriesSubjectNoData {
    bool operator==(const TestSeriesSubjectNoData&) const = default;
};
struct TestSeriesByIdLoaded {
    TestSeriesData series;
    bool operator==(const TestSeriesByIdLoaded&) const = default;
};
// A subjects or by-id load failed; the failure's text.
struct TestSeriesSubjectError {
    QString message;
    bool operator==(const TestSeriesSubjectError&) const = default;
};
// A list or quiz load failed; the failure's text.
struct TestSeriesError {
    QString message;
    bool operator==(const TestSeriesError&) const = default;
};

using TestSeriesState =
    std::variant<TestSeriesInitial, TestSeriesLoading, AllTestSeriesLoaded, AllTestSeriesLoadingMore,
                 AllTestSeriesNoData, MyTestSeriesLoaded, MyTestSeriesNoData, LiveTestSeriesLoaded,
                 LiveTestSeriesNoData, PreviousYearLoaded, PreviousYearNoData, TestSeriesSubjectsLoading,
                 TestSeriesSubjectLoaded, TestSeriesSubjectNoData, TestSeriesByIdLoaded, TestSeriesSubjectError,
                 TestSeriesError>;
