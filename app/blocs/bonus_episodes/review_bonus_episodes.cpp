/*
 * Builds a fixed set of bonus episodes without any request: one course and its video items. Both
 * are first written as JSON and then turned into model objects by the models' own fromJson, so the
 * field names and value kinds here must suit those readers. The items are made in number order,
 * wrapped in a reply object and read back out of it. Nothing is kept between calls, so each caller
 * gets a new set.
 */
#include "app/blocs/bonus_episodes/review_bonus_episodes.h"

#include "app/helpers/security.h"
#include "app/models/video/bonus_episodes.h"
#include "toolkit/json/json.h"

namespace {

// The course states the same number as text in its video_count, so the two must change together.
constexpr int kReviewEpisodeCount = 9;

// Numbers and flags are written as strings here. The id "2" is repeated in each item as parent_id
// and course_id, which ties the items to this course.
tk::Json reviewCourse()
{
    return {{"id", "2"},
            {"course_name", "Bonus Episodes"},
            {"course_description", "Extra episodes for members"},
            {"course_thumbnail", ""},
            {"course_slug", "bonus-episodes"},
            {"parent_id", "-1"},
            {"type", "COURSE"},
            {"price", "0"},
            {"mrp", "0"},
            {"is_paid", "0"},
            {"folder_wise_course", "1"},
            {"video_count", "9"},
            {"pdf_count", "0"},
            {"test_count", "0"}};
}

// One video item as the content request sends it: its link enciphered.
tk::Json reviewEpisode(int number)
{
    const QString link = QStringLiteral("https://media.lindmar.invalid/bonus/episode-%1/index.m3u8").arg(number);
    // Number 1 gives 9901 and number 9 gives 9909, so the ids are distinct within the set;
    // video_id below is the same id after a v, such as v9901.
    const QString id = QString::number(9900 + number);
    tk::Json item = tk::Json::object();
    // Fields with nothing to tell are still present, as empty strings. They are filled first, so
    // an assignment below would win if a key stood in both places.
    for (const char* key : {"study_material_link",
                            "meeting_id",
                            "meeting_password",
                            "recording_schedule",
                            "thumbnail",
                            "live_type",
                            "live_status",
                            "exam",
                            "subject",
                            "topic",
                            "concept",
                            "section",
                            "pdf_link",
                            "pdf_link2",
                            "date_and_time",
                            "strtotime",
                            "download_link2",
                            "chat_status",
                            "app_status",
                            "recording_hls",
                            "media_id",
                            "open_outside_flag",
                            "is_premiere",
                            "filter",
                            "filter_name",
                            "special_course",
                            "quiz_title_id",
                            "test_title_id",
                            "live_quiz_id",
                            "save_flag",
                            "live_rewind_enable",
                            "embed_url",
                            "current_position",
                            "recording_type",
                            "video_player_token",
                            "video_player_url",
                            "cookie_key",
                            "cookie_value",
                            "enable_video_download",
                            "pdf_summary_link",
                            "pdf2_summary_link",
                            "lecture_summary_url"})
        item[key] = "";
    item["zel_version"] = "0";
    item["is_purchased"] = "1";
    item["id"] = id.toStdString();
    item["parent_id"] = "2";
    item["Title"] = QStringLiteral("Bonus Episode %1").arg(number).toStdString();
    item["material_type"] = "VIDEO";
    // Both link fields name the same video, each enciphered by its own call; the plain link is not
    // put in the item.
    item["file_link"] = Security::encryptField(link).toStdString();
    item["download_link"] = Security::encryptField(link).toStdString();
    // The list fields get an empty array and not an empty string, so code that walks them finds a
    // list with no elements.
    item["livestream_links"] = tk::Json::array();
    // A real boolean, unlike the flags around it, which are the strings "0" and "1".
    item["low_latency_enabled"] = false;
    item["course_id"] = "2";
    item["download_links"] = tk::Json::array();
    item["links"] = tk::Json::array();
    item["video_id"] = QString(u'v' + id).toStdString();
    item["ytFlag"] = "0";
    item["free_flag"] = "0";
    // With one digit the order is the same whether compared as text or as numbers; from ten items
    // on, "10" would come before "2" as text.
    item["sortingparam"] = std::to_string(number);
    item["encrypted_links"] = tk::Json::array();
    item["videos_count"] = "0";
    item["files_count"] = "0";
    item["tests_count"] = "0";
    item["max_time_allowed"] = "";
    item["duration"] = "12 min";
    item["folder_wise_course"] = "1";
    return item;
}

} // namespace

BonusEpisodes reviewBonusEpisodes()
{
    tk::Json records = tk::Json::array();
    // Counts from 1 and includes the last number, because the number shows in the title: Bonus
    // Episode 1 to Bonus Episode 9.
    for (int number = 1; number <= kReviewEpisodeCount; ++number)
        records.push_back(reviewEpisode(number));
    // The content reply as the server words it.
    const tk::Json contents = {{"message", "Records sended successfully"}, {"status", 200}, {"data", records}};
    // The course is read here, while the records start empty and are appended below in the order
    // they were made.
    BonusEpisodes episodes{.allCourses = AllCourseData::fromJson(reviewCourse()), .courseRecords = {}};
    for (const tk::Json& record : contents.at("data"))
        episodes.courseRecords.append(CourseRecordData::fromJson(record));
    return episodes;
}
