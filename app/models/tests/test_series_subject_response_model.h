#pragma once

#include "app/models/tests/test_series_subject_data_model.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

// The reply of the subjects of a series; "data" is what the request gives.
struct TestSeriesSubjectResponseModel final {
    qint64 status = 0;
    QString message;
    QList<TestSeriesSubjectDataModel> data;

    // Throws tk::FormatError unless "status" is an integer, "message" a text
    // and "data" a list of valid subjects.
    [[nodiscard]] static TestSeriesSubjectResponseModel fromJson(const tk::Json& json);
    // status, message, data.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestSeriesSubjectResponseModel&, const TestSeriesSubjectResponseModel&) = default;
};
