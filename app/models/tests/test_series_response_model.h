#pragma once

#include "app/models/tests/test_series_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// The reply of the test-series lists (all, purchased, live, free, test-pass,
// of a course); its "data" list is what the requests give.
struct TestSeriesResponseModel final {
    qint64 status = 0;
    QString message;
    std::optional<QString> msg;
    QList<TestSeriesData> data;

    // Throws tk::FormatError unless "status" is an integer, "message" a text,
    // "msg" a text or absent, "total" an integer or absent (it is not kept)
    // and "data" a list of objects.
    [[nodiscard]] static TestSeriesResponseModel fromJson(const tk::Json& json);
    // status, message, msg (null when none), data.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestSeriesResponseModel&, const TestSeriesResponseModel&) = default;
};
