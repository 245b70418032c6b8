/*
 * Covers the reading, writing and log texts of three small link records. Each is built with
 * fromJson from keys in another order than toJson writes them, which shows that the output order
 * belongs to the record and not to the input. For bad input, formatErrorPath turns the failure
 * into the name of the key at fault.
 */
#include "app/models/video/course_recorded_download_link.h"
#include "app/models/video/course_recorded_encrypted_link.h"
#include "app/models/video/course_recorded_live_stream_link.h"

#include "tests/app/models/format_error_path.h"
#include "tests/support/qt_printers.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CourseRecordedDownloadLink, WritesItsFourKeysInOrderWithANullSizeWhenNone)
{
    const CourseRecordedDownloadLink link =
        CourseRecordedDownloadLink::fromJson({{"path", "ZA==:aXY="}, {"quality", "360p"}, {"bitrate", "800"}});
    EXPECT_EQ(link.fileSize, std::nullopt);
    EXPECT_EQ(tk::dumpJson(link.toJson()), R"({"bitrate":"800","quality":"360p","file_size":null,"path":"ZA==:aXY="})");
    EXPECT_EQ(CourseRecordedDownloadLink::fromJson(link.toJson()), link);
    // The log text is the path alone, with a line break on both sides.
    EXPECT_EQ(link.toString(), QStringLiteral("\nZA==:aXY=\n"));

    // Each case spoils one key and names it as the expected path: a missing bitrate, a quality
    // given as a number, a file size given as a text. The size may be absent, as above, but when
    // present its type is checked.
    const std::vector<std::pair<tk::Json, std::string>> cases = {
        {{{"quality", "360p"}, {"path", "p"}}, "bitrate"},
        {{{"bitrate", "8"}, {"quality", 360}, {"path", "p"}}, "quality"},
        {{{"bitrate", "8"}, {"quality", "360p"}, {"path", "p"}, {"file_size", "1024"}}, "file_size"},
    };
    for (const auto& [json, path] : cases) {
        EXPECT_EQ(ts::formatErrorPath([&] { return CourseRecordedDownloadLink::fromJson(json); }), path) << json.dump();
    }
}

TEST(VideoLinkRecords, QualityAndPathAreRequiredTextsWrittenInThatOrder)
{
    // One input serves both record types, since they share the same two keys.
    const tk::Json json = {{"path", "cA==:aXY="}, {"quality", "720p"}};
    const CourseRecordedEncryptedLink encrypted = CourseRecordedEncryptedLink::fromJson(json);
    const CourseRecordedLiveStreamLink stream = CourseRecordedLiveStreamLink::fromJson(json);
    EXPECT_EQ(tk::dumpJson(encrypted.toJson()), R"({"quality":"720p","path":"cA==:aXY="})");
    EXPECT_EQ(tk::dumpJson(stream.toJson()), R"({"quality":"720p","path":"cA==:aXY="})");
    EXPECT_EQ(encrypted.toString(), QStringLiteral("encrypted link : cA==:aXY="));

    const tk::Json withoutPath = {{"quality", "720p"}};
    EXPECT_EQ(ts::formatErrorPath([&] { return CourseRecordedEncryptedLink::fromJson(withoutPath); }), "path");
    // A null quality is refused like a missing one. The path is missing as well, yet quality is
    // the key reported.
    EXPECT_EQ(ts::formatErrorPath([&] {
                  return CourseRecordedLiveStreamLink::fromJson({{"quality", nullptr}});
              }),
              "quality");
}

} // namespace
