/*
 * Checks that a course category survives reading and writing unchanged and that a spoiled or
 * missing member is reported under its own key.
 */
#include "app/models/courses/course_category_data.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

namespace {

// Written without spaces and in output order, because the test below compares it byte for byte
// with the dumped category.
const char* const kCategory = R"({"id":"3","exam_name":"SSC","exam_category":"Government","exam_logo":"l.png",)"
                              R"("app_category":"1","sortingparam":"1","enable":"1","gif_display":"0",)"
                              R"("examslugify":"ssc"})";

TEST(CourseCategoryData, WritesTheNineTextsBackInOrder)
{
    const CourseCategoryData category = CourseCategoryData::fromJson(tk::parseJson(QString::fromUtf8(kCategory)));
    EXPECT_EQ(category.examslugify, QStringLiteral("ssc"));
    EXPECT_EQ(tk::dumpJson(category.toJson()), QByteArray(kCategory));
    EXPECT_EQ(CourseCategoryData::fromJson(category.toJson()), category);
}

// A number, a null and a missing key must all fail with the same path. The first, sixth and last
// keys stand for the nine.
TEST(CourseCategoryData, EveryMemberIsARequiredText)
{
    for (const char* key : {"id", "sortingparam", "examslugify"}) {
        for (const tk::Json& spoiled : {tk::Json(1), tk::Json()}) {
            tk::Json category = tk::parseJson(QString::fromUtf8(kCategory));
            category[key] = spoiled;
            EXPECT_EQ(ts::formatErrorPath([&] { return CourseCategoryData::fromJson(category); }), key);
        }
        // Starts again from the valid text, so that the missing key is the only fault.
        tk::Json category = tk::parseJson(QString::fromUtf8(kCategory));
        category.erase(key);
        EXPECT_EQ(ts::formatErrorPath([&] { return CourseCategoryData::fromJson(category); }), key);
    }
}

} // namespace
