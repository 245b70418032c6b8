#include "app/models/courses/all_course_data.h"
#include "app/models/downloads/course_wise_download_data.h"
#include "app/models/downloads/download_object.h"
#include "app/models/tests/test_series_data.h"
#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

namespace {

DownloadObject lecture()
{
    return {.id = QStringLiteral("901"),
            .name = QStringLiteral("Lecture 1"),
            .imageLink = QStringLiteral("https://media.example/1.jpg"),
            .downloadLink = QStringLiteral("https://media.example/1.mp4"),
            .type = QStringLiteral("VIDEO"),
            .savedPath = QStringLiteral("/data/downloads/Lecture 1.mp4"),
            .saveFlag = QStringLiteral("1"),
            .progress = 0,
            .m3u8Path = std::nullopt,
            .zelVersion = QStringLiteral("5"),
            .courseWiseDownloadData = {.thumbnail = QStringLiteral("https://media.example/c.jpg"),
                                       .type = QStringLiteral("41"),
                                       .name = QStringLiteral("Foundation")}};
}

TEST(DownloadRecordsTest, ARecordIsWrittenInItsKeyOrderAndReadsBackWithSaveFlagZero)
{
    const DownloadObject record = lecture();
    EXPECT_EQ(tk::dumpJson(record.toJson()),
              R"({"id":"901","name":"Lecture 1","imageLink":"https://media.example/1.jpg",)"
              R"("downloadLink":"https://media.example/1.mp4","type":"VIDEO",)"
              R"("savedPath":"/data/downloads/Lecture 1.mp4","saveFlag":"1","progress":"0","m3u8Path":null,)"
              R"("courseWiseDownloadData":{"thumbnail":"https://media.example/c.jpg","type":"41","name":"Foundation"},)"
              R"("zelVersion":"5"})");
    DownloadObject expected = record;
    expected.saveFlag = QStringLiteral("0");
    EXPECT_EQ(DownloadObject::fromJson(record.toJson()), expected);

    DownloadObject unset = record;
    unset.saveFlag.clear();
    unset.markAsComplete();
    EXPECT_EQ(unset.toJson()["saveFlag"], "0");
    EXPECT_EQ(unset.toJson()["progress"], "100");
}

TEST(DownloadRecordsTest, AbsentAndNullReadAsTheirDefaultsAndBadValuesFailWithTheirPath)
{
    tk::Json json = lecture().toJson();
    json.erase("imageLink");
    json.erase("zelVersion");
    json["m3u8Path"] = nullptr;
    DownloadObject read = DownloadObject::fromJson(json);
    EXPECT_EQ(read.imageLink, QString());
    EXPECT_EQ(read.zelVersion, std::nullopt);
    EXPECT_EQ(read.m3u8Path, std::nullopt);
    json["imageLink"] = nullptr;
    json["m3u8Path"] = "/data/downloads/901/index.m3u8";
    read = DownloadObject::fromJson(json);
    EXPECT_EQ(read.imageLink, QString());
    EXPECT_EQ(read.m3u8Path, QStringLiteral("/data/downloads/901/index.m3u8"));
    // The toJson of what was read writes the absent ones as null.
    EXPECT_TRUE(read.toJson()["zelVersion"].is_null());

    struct Case {
        const char* key;
        tk::Json value;
        const char* path;
    };
    const Case bad[] = {
        {"progress", "12a", "progress"},
        {"progress", "", "progress"},
        {"progress", 1.5, "progress"},
        {"progress", nullptr, "progress"},
        {"id", 901, "id"},
        {"downloadLink", nullptr, "downloadLink"},
        {"m3u8Path", 3, "m3u8Path"},
        {"courseWiseDownloadData", "others", "courseWiseDownloadData"},
        {"courseWiseDownloadData", tk::Json{{"thumbnail", ""}, {"type", "others"}}, "courseWiseDownloadData.name"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.key);
        tk::Json broken = lecture().toJson();
        broken[c.key] = c.value;
        EXPECT_EQ(ts::formatErrorPath([&] { return DownloadObject::fromJson(broken); }), c.path);
    }
    tk::Json missing = lecture().toJson();
    missing.erase("savedPath");
    EXPECT_EQ(ts::formatErrorPath([&] { return DownloadObject::fromJson(missing); }), "savedPath");
}

TEST(DownloadRecordsTest, ARecordInTheFirstListsFormReads)
{
    // As the first download list wrote it: keys sorted, progress a number,
    // no saveFlag or m3u8Path, an empty version.
    const tk::Json first = tk::parseJson(
        QByteArray(R"({"courseWiseDownloadData":{"name":"Foundation","thumbnail":"","type":"41"},)"
                   R"("downloadLink":"https://media.example/1.mp4","id":"901","imageLink":"","name":"Lecture 1",)"
                   R"("progress":0,"savedPath":"/data/downloads/Lecture 1.mp4","type":"VIDEO","zelVersion":""})"));
    const DownloadObject read = DownloadObject::fromJson(first);
    EXPECT_EQ(read.id, QStringLiteral("901"));
    EXPECT_EQ(read.progress, 0);
    EXPECT_EQ(read.saveFlag, QStringLiteral("0"));
    EXPECT_EQ(read.zelVersion, QString());
    EXPECT_EQ(read.courseWiseDownloadData,
              (CourseWiseDownloadData{
                  .thumbnail = QString(), .type = QStringLiteral("41"), .name = QStringLiteral("Foundation")}));
    EXPECT_EQ(read.toJson()["progress"], "0");
}

TEST(DownloadRecordsTest, TheGroupingsThreeMakersTakeTextsOnly)
{
    AllCourseData course;
    course.id = "41";
    course.courseName = "Foundation";
    course.courseThumbnail = "https://media.example/c.jpg";
    EXPECT_EQ(CourseWiseDownloadData::fromAllCourseData(course),
              (CourseWiseDownloadData{.thumbnail = QStringLiteral("https://media.example/c.jpg"),
                                      .type = QStringLiteral("41"),
                                      .name = QStringLiteral("Foundation")}));
    course.id = 41;
    EXPECT_EQ(ts::formatErrorPath([&] { return CourseWiseDownloadData::fromAllCourseData(course); }), "id");

    TestSeriesData series;
    series.id = "7";
    series.title = "Mocks";
    series.logo = nullptr;
    EXPECT_EQ(ts::formatErrorPath([&] { return CourseWiseDownloadData::fromTestSeriesData(series); }), "logo");
    series.logo = "https://media.example/s.png";
    EXPECT_EQ(CourseWiseDownloadData::fromTestSeriesData(series),
              (CourseWiseDownloadData{.thumbnail = QStringLiteral("https://media.example/s.png"),
                                      .type = QStringLiteral("7"),
                                      .name = QStringLiteral("Mocks")}));
    EXPECT_EQ(CourseWiseDownloadData::others(),
              (CourseWiseDownloadData{
                  .thumbnail = QString(), .type = QStringLiteral("others"), .name = QStringLiteral("Others")}));
    EXPECT_EQ(CourseWiseDownloadData::fromJson(CourseWiseDownloadData::others().toJson()),
              CourseWiseDownloadData::others());
}

} // namespace
