/*
 * Checks how three kinds of record are copied, logged and written. A copy may differ from its
 * source only in what was passed to copyWith, a log text must leave out secrets, and a written
 * record must read back equal. The expected values are mostly built from the source record, so the
 * comparisons reach fields that no test names.
 */
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_title_data.h"
#include "app/models/video/video_player_model.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

namespace {

TestTitleData sampleTest()
{
    // Both flags start as true and the thumbnail is filled, so that a copy which sets or keeps
    // them can be told from one that does not.
    return TestTitleData::fromJson(
        tk::parseJson(QStringLiteral(R"({"id":"t1","title":"Mock 1","test_series_id":"7","is_completed":true,)"
                                     R"("is_test_attempted":true,"date_time":"2024-01-15 10:00:00",)"
                                     R"("enddatetime":"2024-01-16T10:00:00Z","password":"s3cret-pass",)"
                                     R"("thumbnail":"old.png","test_subject_id":"3"})")));
}

TEST(TestTitleData, CopyWithReplacesOnlyWhatItIsGiven)
{
    const TestTitleData test = sampleTest();
    TestTitleData expected = test;
    expected.thumbnail = "logo.png";
    EXPECT_EQ(test.copyWith({.thumbnail = tk::Json("logo.png")}), expected);

    // False is a value to set here, not a sign of "nothing given": if copyWith confused the two,
    // both flags would stay true as in the sample.
    const TestTitleData stored = test.copyWith({.isCompleted = false,
                                                .isTestAttempted = false,
                                                .testSeriesId = tk::Json("9"),
                                                .testSubjectId = tk::Json("-1")});
    EXPECT_FALSE(stored.isCompleted);
    EXPECT_FALSE(stored.isTestAttempted);
    EXPECT_EQ(stored.testSeriesId, "9");
    EXPECT_EQ(stored.testSubjectId, "-1");
    EXPECT_EQ(stored.thumbnail, "old.png");
    EXPECT_EQ(stored.password, test.password);
    // With no changes named, the copy has to equal its source in full.
    EXPECT_EQ(test.copyWith({}), test);
}

TEST(TestTitleData, ItsLogTextNamesTheFieldsButNeverThePassword)
{
    const QString text = sampleTest().toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("TestTitleData( id: t1, title: Mock 1, testSeriesId: 7")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("isCompleted: true"))) << text.toStdString();
    // The value and the field's name are checked apart, so even a masked password entry would
    // fail.
    EXPECT_FALSE(text.contains(QStringLiteral("s3cret-pass"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("password"))) << text.toStdString();
}

TEST(TestPDFData, AWrittenRecordWithoutDatesReadsBackEqual)
{
    const TestPDFData undated = TestPDFData::fromJson(
        tk::parseJson(QStringLiteral(R"({"id":"p1","type":"OMR","date_time":null,"is_completed":null})")));
    const tk::Json written = undated.toJson();
    // A missing date is written as an empty text, although it came in as null. fromJson therefore
    // has to read both forms as no date, or the record would not survive its own toJson.
    EXPECT_EQ(written["date_time"], "");
    EXPECT_EQ(written["enddatetime"], "");
    const TestPDFData reread = TestPDFData::fromJson(written);
    EXPECT_FALSE(reread.dateTime);
    EXPECT_FALSE(reread.enddatetime);
    EXPECT_EQ(reread, undated);

    const TestPDFData dated = TestPDFData::fromJson(tk::parseJson(
        QStringLiteral(R"({"id":"p2","date_time":"2024-01-15 10:00:00","enddatetime":"2024-01-15T12:00:00Z",)"
                       R"("QNA":[{"id":"1","subjective_test_id":"p2","question_text":"Why?"}]})")));
    // The space between date and time becomes a T and milliseconds are added. No zone is written,
    // as the incoming text had none.
    EXPECT_EQ(dated.toJson()["date_time"], "2024-01-15T10:00:00.000");
    // This round trip also covers an end date given in UTC and a nested question list, which the
    // undated record lacks.
    EXPECT_EQ(TestPDFData::fromJson(dated.toJson()), dated);
}

TEST(VideoPlayerModel, CopiesWithANewUrlAndKeepsThePlainUrlOutOfReleaseLogs)
{
    // chatId, videoId and image are left unset on purpose: the log text further down has to show
    // them as null.
    const VideoPlayerModel model{.id = QStringLiteral("901"),
                                 .courseId = QStringLiteral("12"),
                                 .ytFlag = QStringLiteral("0"),
                                 .url = QString(),
                                 .title = QStringLiteral("Lecture 1"),
                                 .isDrm = false};
    const VideoPlayerModel chosen = model.copyWith(QStringLiteral("https://cdn.example.com/v/901.m3u8"));
    VideoPlayerModel expected = model;
    expected.url = QStringLiteral("https://cdn.example.com/v/901.m3u8");
    EXPECT_EQ(chosen, expected);
#ifdef QT_NO_DEBUG
    // The expected address depends on the build. With QT_NO_DEBUG defined the log must hide it,
    // otherwise it is printed in full, so one build checks only one of the two branches.
    const QString shownUrl = QStringLiteral("[redacted]");
#else
    const QString shownUrl = QStringLiteral("https://cdn.example.com/v/901.m3u8");
#endif
    EXPECT_EQ(chosen.toString(),
              QStringLiteral("VideoPlayerModel{id: 901, courseId: 12, ytFlag: 0, chatId: null, videoId: null, "
                             "isDrm: false, url: ") +
                  shownUrl + QStringLiteral(", title: Lecture 1, image: null}"));
}

} // namespace
