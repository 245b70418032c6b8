#pragma once

#include "app/models/tests/test_pass_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

#include <optional>

// A reply of the test-pass API: the exam categories, or the test pass on
// offer as the first element of "data".
struct TestPassResponse final {
    std::optional<QString> message;
    std::optional<qint64> status;
    // Absent or null on the wire: empty.
    QList<TestPassData> data;
    std::optional<qint64> total;
    std::optional<QString> ip;
    std::optional<QString> eduIp;
    std::optional<QString> appCategory;

    // Throws tk::FormatError for a member of the wrong kind (a text that is
    // not a text, "status" or "total" that is not an integer) and for a
    // "data" that is not a list of valid records; absent members stay empty.
    [[nodiscard]] static TestPassResponse fromJson(const tk::Json& json);
    // message, status, data, total, ip, edu_ip, app_category (null when
    // none). Throws as TestPassData::toJson does.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestPassResponse&, const TestPassResponse&) = default;
};
