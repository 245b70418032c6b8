#pragma once

#include "app/models/tests/test_term_data.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// The reply of a test's instructions.
struct TestTerm final {
    // Carried; its value does not matter.
    qint64 status = 0;
    QString msg;
    TestTermData data;

    // Throws tk::FormatError unless "status" is an integer, "msg" a text and
    // "data" valid instructions.
    [[nodiscard]] static TestTerm fromJson(const tk::Json& json);
    // status, msg, data.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestTerm&, const TestTerm&) = default;
};
