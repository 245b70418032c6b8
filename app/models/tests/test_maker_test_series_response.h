#pragma once

#include "app/models/tests/test_maker_list_response.h"
#include "toolkit/json/json_fwd.h"

#include <QString>

// One test series the test maker offers.
struct TestMakerTestSeriesData final {
    // Joined with the other chosen ids into the section and generation requests.
    QString id;
    // Shown on the card and matched by the search.
    QString name;
    // Image URL.
    QString logo;

    // Throws tk::FormatError unless all three keys are texts.
    [[nodiscard]] static TestMakerTestSeriesData fromJson(const tk::Json& json);
    // id, name, logo.
    [[nodiscard]] tk::Json toJson() const;
};

// The test series the test maker offers.
using TestMakerTestSeriesResponse = TestMakerListResponse<TestMakerTestSeriesData>;
