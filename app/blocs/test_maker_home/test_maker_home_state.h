#pragma once

#include "app/models/tests/test_maker_test_series_response.h"
#include "toolkit/bloc/identity.h"

#include <QList>

#include <variant>

// One offered series. The series chooser's selection holds these very
// records, so a choice is the record itself, not an equal one.
using TestMakerSeriesEntry = tk::Identity<TestMakerTestSeriesData>;

struct TestMakerHomeInitial {
    bool operator==(const TestMakerHomeInitial&) const = default;
};
struct TestMakerHomeLoading {
    bool operator==(const TestMakerHomeLoading&) const = default;
};
// Never empty, in the server's order.
struct TestMakerTestSeriesLoaded {
    QList<TestMakerSeriesEntry> series;
    bool operator==(const TestMakerTestSeriesLoaded&) const = default;
};
struct TestMakerHomeNoData {
    bool operator==(const TestMakerHomeNoData&) const = default;
};
// Any failure: transport, status or a reply of another shape.
struct TestMakerHomeError {
    bool operator==(const TestMakerHomeError&) const = default;
};

using TestMakerHomeState = std::variant<TestMakerHomeInitial, TestMakerHomeLoading, TestMakerTestSeriesLoaded,
                                        TestMakerHomeNoData, TestMakerHomeError>;
