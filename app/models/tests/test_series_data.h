#pragma once

#include "toolkit/json/json.h"

// One test series, as the catalogue passes it around and the series caches
// keep it. Every member holds the JSON value exactly as the server sent it (a
// text, a number or null; null for a missing key), so a cached series reads
// back as it came and numbers stay numbers; the code that reads a member
// decides which kinds it accepts.
struct TestSeriesData final {
    // Key of the subject and by-id requests and of the series' share link.
    tk::Json id;
    tk::Json title;
    // Names the series' push topic.
    tk::Json testseriesSlug;
    tk::Json exam;
    tk::Json examname;
    // Image URL.
    tk::Json logo;
    // Whole numbers, as a text or a number.
    tk::Json price;
    tk::Json offerPrice;
    // Feature lines; a blank one means none.
    tk::Json feature1;
    tk::Json feature2;
    tk::Json feature3;
    // The number of timed objective tests, a text holding a whole number.
    tk::Json totaltesttitle;
    // "1" or 1 when the signed-in user owns the series.
    tk::Json isPaid;
    tk::Json freetest;
    tk::Json paidtest;
    // The number of PDF tests, a text holding a whole number.
    tk::Json totaltestpdf;
    tk::Json freetestpdf;
    tk::Json paidtestpdf;
    tk::Json offlineTest;
    tk::Json validity;
    tk::Json priceKicker;
    tk::Json farrowenEmiPrice;

    // Throws tk::FormatError only when `json` is not an object.
    [[nodiscard]] static TestSeriesData fromJson(const tk::Json& json);
    // All 22 keys, in the order of the members above, each value unchanged.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestSeriesData&, const TestSeriesData&) = default;
};
