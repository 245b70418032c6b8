#pragma once

#include "app/models/tests/section_details.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

// The reply of a test's section list; "data" is in test order.
struct TestSectionResponse final {
    qint64 status = 0;
    QString msg;
    QList<SectionDetails> data;
    QString message;

    // Throws tk::FormatError unless all four keys are there with their kinds.
    [[nodiscard]] static TestSectionResponse fromJson(const tk::Json& json);
    // status, msg, data, message.
    [[nodiscard]] tk::Json toJson() const;
    // "TestSectionResponse(status: …, msg: …, data: [SectionDetails(…)], …)".
    [[nodiscard]] QString toString() const;

    friend bool operator==(const TestSectionResponse&, const TestSectionResponse&) = default;
};
