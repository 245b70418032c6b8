#pragma once

#include "toolkit/json/json_fwd.h"

#include <QString>

// The instructions of a test.
struct TestTermData final {
    QString id;
    QString testId;
    // The instructions as HTML; carried, not shown.
    QString terms;
    // The instructions page; blank: the test has no instructions.
    QString termsUrl;

    // Throws tk::FormatError unless all four keys are texts.
    [[nodiscard]] static TestTermData fromJson(const tk::Json& json);
    // id, test_id, terms, terms_url.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestTermData&, const TestTermData&) = default;
};
