#pragma once

#include <QString>

#include <optional>

// A test series, so far with only the two counts the list helpers filter on.
// The test catalogue grows it into the full record with its JSON form.
struct TestSeriesData {
    // Whole numbers as the server sends them, in texts; absent when not sent.
    std::optional<QString> totaltesttitle; // timed tests
    std::optional<QString> totaltestpdf;   // PDF tests

    friend bool operator==(const TestSeriesData&, const TestSeriesData&) = default;
};
