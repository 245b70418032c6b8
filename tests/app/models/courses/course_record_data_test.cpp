/*
 * Checks how a content item of a course is read, written back and built from a free recorded
 * class, and when it counts as a free preview. Most cases change one key of a valid sample item
 * and look at the result or at the path of the error. The purchase mark takes part in the preview
 * decision but is not written, so an item that has been through JSON can answer differently from
 * the original.
 */
#include "app/models/courses/course_record_data.h"

#include "app/models/courses/free_course_recorded_data.h"

#include "tests/app/models/courses/course_samples.h"
#include "tests/app/models/format_error_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Replaces or adds one key in a new sample item; reading errors are left to the caller.
CourseRecordData itemWith(const char* key, const tk::Json& value)
{
    tk::Json item = samples::contentItemJson();
    item[key] = value;
    return CourseRecordData::fromJson(item);
}

TEST(CourseRecordData, ReadsItsOwnJsonBackWithoutThePurchaseMark)
{
    const CourseRecordData item = itemWith("is_purchased", "1");
    const tk::Json written = item.toJson();

    EXPECT_FALSE(written.contains("is_purchased"));
    EXPECT_EQ(written.size(), 65u);
    EXPECT_EQ(written.begin().key(), "study_material_link");
    // Entries of this list are kept as raw JSON, so a text and an object can stand side by side.
    EXPECT_EQ(written["links"], tk::Json::parse(R"(["x",{"a":1}])"));
    EXPECT_EQ(written["download_links"][0]["file_size"], 1024);
    EXPECT_EQ(written["strtotime"], 1700000000);

    CourseRecordData readBack = CourseRecordData::fromJson(written);
    EXPECT_TRUE(readBack.isPurchased.is_null());
    // The item was read as bought, which rules out a preview. The copy has lost that mark, so the
    // same free flag now makes it one.
    EXPECT_FALSE(item.isPreviewEnabled());
    EXPECT_TRUE(readBack.isPreviewEnabled());
    // The mark is the only difference; once it is restored the two items must be equal.
    readBack.isPurchased = item.isPurchased;
    EXPECT_EQ(readBack, item);
}

// The download links are the lenient exception: without the key the list is empty and is written
// as an empty array. A value of the wrong kind still fails there too. For the three required lists
// null is an error as well, and the low latency switch accepts neither "1" nor 1 nor null.
TEST(CourseRecordData, RequiresTheThreeLinkListsAndTheLowLatencySwitch)
{
    tk::Json withoutDownloads = samples::contentItemJson();
    withoutDownloads.erase("download_links");
    EXPECT_TRUE(CourseRecordData::fromJson(withoutDownloads).downloadLinks.isEmpty());
    EXPECT_EQ(CourseRecordData::fromJson(withoutDownloads).toJson()["download_links"], tk::Json::array());
    EXPECT_TRUE(itemWith("links", tk::Json::array()).links.isEmpty());

    const std::vector<std::tuple<const char*, tk::Json, std::string>> cases = {
        {"livestream_links", nullptr, "livestream_links"},
        {"links", nullptr, "links"},
        {"links", "x", "links"},
        {"encrypted_links", tk::Json::object(), "encrypted_links"},
        {"download_links", "none", "download_links"},
        {"livestream_links", {{{"quality", "720p"}, {"path", 1}}}, "livestream_links[0].path"},
        {"download_links", {"link"}, "download_links[0]"},
        {"low_latency_enabled", "1", "low_latency_enabled"},
        {"low_latency_enabled", 1, "low_latency_enabled"},
        {"low_latency_enabled", nullptr, "low_latency_enabled"},
    };
    for (const auto& [key, value, path] : cases) {
        SCOPED_TRACE(std::string(key) + " = " + value.dump());
        EXPECT_EQ(ts::formatErrorPath([&] { return itemWith(key, value); }), path);
    }
    // Erasing the key is tested apart from the table, which can only replace values.
    tk::Json withoutLinks = samples::contentItemJson();
    withoutLinks.erase("links");
    EXPECT_EQ(ts::formatErrorPath([&] { return CourseRecordData::fromJson(withoutLinks); }), "links");
}

// Both flags may come as text or number, so "2" and 2 mean the same. A purchase mark of "1" or 1
// prevents the preview, while "0" or null does not.
TEST(CourseRecordData, AFreePreviewIsAFlagTwoOnAnItemNotBought)
{
    const std::vector<std::tuple<tk::Json, tk::Json, bool>> cases = {
        {"2", nullptr, true}, {2, nullptr, true},    {"2", "0", true},          {"2", "1", false},
        {2, 1, false},        {"1", nullptr, false}, {nullptr, nullptr, false},
    };
    for (const auto& [freeFlag, purchased, preview] : cases) {
        tk::Json item = samples::contentItemJson();
        item["free_flag"] = freeFlag;
        item["is_purchased"] = purchased;
        EXPECT_EQ(CourseRecordData::fromJson(item).isPreviewEnabled(), preview) << item.dump();
    }
}

} // namespace

namespace {

// The links are passed on as they are, still in their "cipher:iv" form, so nothing is deciphered
// during the conversion.
TEST(CourseRecordData, AFreeRecordedClassOpensAsItsOwnKeysWithItsVideoLinkAsThePdfLink)
{
    FreeCourseRecordedData free;
    free.id = QStringLiteral("9101");
    free.title = QStringLiteral("Units");
    free.materialType = QStringLiteral("PDF");
    free.fileLink = QStringLiteral("cipher:iv");
    free.examId = QStringLiteral("41");
    free.dateAndTime = QStringLiteral("2026-12-01 10:00");
    // Different from the file link, so the check on "pdf_link" shows which of the two was used.
    free.ypdfLink = QStringLiteral("pdf:iv");
    free.ypdfLink2 = QStringLiteral("pdf2:iv");
    free.saveFlag = QStringLiteral("1");

    const CourseRecordData item = CourseRecordData::fromFreeCourseRecordedData(free);
    const tk::Json written = item.toJson();
    EXPECT_EQ(written["id"], "9101");
    EXPECT_EQ(written["material_type"], "PDF");
    EXPECT_EQ(written["pdf_link"], "cipher:iv");
    EXPECT_EQ(written["date_and_time"], "2026-12-01 10:00");
    EXPECT_EQ(written["save_flag"], "1");
    // A free class has neither this switch nor link lists, so the item gets false and empty lists,
    // and it can still be written.
    EXPECT_FALSE(item.lowLatencyEnabled);
    EXPECT_TRUE(item.livestreamLinks.isEmpty() && item.links.isEmpty() && item.encryptedLinks.isEmpty() &&
                item.downloadLinks.isEmpty());
    // The exam and the two PDF links stay behind; what it does not carry is null.
    for (const char* key : {"exam", "pdf_link2", "course_id", "strtotime", "free_flag"})
        EXPECT_TRUE(written[key].is_null()) << key;
}

} // namespace
