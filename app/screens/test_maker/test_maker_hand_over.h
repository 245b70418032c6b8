#pragma once

#include "app/models/tests/test_maker_section_response.h"
#include "app/models/tests/test_title_data.h"
#include "toolkit/json/json.h"

#include <QList>
#include <QString>

// What the configuration page hands the exam screen: the generation request
// and the test record made on the device for it.
struct TestMakerHandOver {
    // "test_series_id", "test_sections" ({"section_id", "number_of_questions"}
    // per section, in the order chosen) and "total_time".
    tk::Json body;
    // "Custom Test", from the test maker, with every key given a value.
    TestTitleData test;
};

// `counts` holds one count per section of `sections`; `time` is the time
// limit as typed (trimmed here).
[[nodiscard]] TestMakerHandOver testMakerHandOver(const QString& testSeriesIds,
                                                  const QList<TestMakerSectionData>& sections,
                                                  const QList<qint64>& counts, const QString& time);
