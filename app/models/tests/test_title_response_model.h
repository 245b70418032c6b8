#pragma once

#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_title_data.h"
#include "toolkit/json/json_fwd.h"

#include <QList>
#include <QString>

// The tests of one series (optionally of one subject), in server order: the
// timed objective tests, the PDF and OMR tests, and the subjective tests.
struct TestTitleResponseModel final {
    qint64 status = 0;
    QString message;
    QList<TestTitleData> testTitles;
    QList<TestPDFData> testPdf;
    QList<TestPDFData> testSubjective;

    // Throws tk::FormatError unless all five keys are there: "status" an
    // integer, "message" a text and the three lists valid tests.
    [[nodiscard]] static TestTitleResponseModel fromJson(const tk::Json& json);
    // status, test_titles, test_pdf, test_subjective, message.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestTitleResponseModel&, const TestTitleResponseModel&) = default;
};
