/*
 * Reads and writes the tests of a series as three separate lists, which are never merged.
 */
#include "app/models/tests/test_title_response_model.h"

#include "app/models/record_fields.h"
#include "toolkit/json/json.h"
#include "toolkit/json/strict_reader.h"

TestTitleResponseModel TestTitleResponseModel::fromJson(const tk::Json& json)
{
    const tk::StrictReader read(json);
    // The PDF and subjective lists share the TestPDFData type, so only the key tells them apart;
    // swapping the two keys would still compile.
    return {.status = read.integer("status"),
            .message = read.text("message"),
            .testTitles = read.records("test_titles", &TestTitleData::fromJson),
            .testPdf = read.records("test_pdf", &TestPDFData::fromJson),
            .testSubjective = read.records("test_subjective", &TestPDFData::fromJson)};
}

tk::Json TestTitleResponseModel::toJson() const
{
    // "message" goes last here, unlike its place among the members.
    return {{"status", status},
            {"test_titles", jsonList(testTitles, &TestTitleData::toJson)},
            {"test_pdf", jsonList(testPdf, &TestPDFData::toJson)},
            {"test_subjective", jsonList(testSubjective, &TestPDFData::toJson)},
            {"message", message}};
}
