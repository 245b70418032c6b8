/*
 * Builds ready-made JSON for live classes, timetable classes, quizzes, workshops and workshop
 * sessions, which the tests wrap in reply envelopes or alter one key at a time. A new value is
 * built on every call, so a test may change its own without affecting another. The functions are
 * inline because several source files include this header.
 */
#pragma once

#include "tests/app/api/endpoints/reply_samples.h"
#include "tests/app/models/courses/course_samples.h"
#include "toolkit/json/json.h"

#include <QString>

// Replies of the catalogue's endpoints as the server sends them.
namespace samples {

inline tk::Json liveClassJson()
{
    return tk::parseJson(QStringLiteral(R"({"id":"55","Title":"Algebra live","live_status":"1",)"
                                        R"("livestream_links":[],"low_latency_enabled":false,)"
                                        R"("download_links":[],"links":[],"encrypted_links":[]})"));
}

// A timetable class with every key of its fixed kind.
inline tk::Json timeTableClassJson()
{
    // These 37 keys hold texts. Two numbers, one boolean and four lists follow, which makes 44
    // keys. The optional special_course is left out; a test that adds it gets the full 45.
    tk::Json item = blankTexts({"id",
                                "Title",
                                "material_type",
                                "file_link",
                                "meeting_id",
                                "meeting_password",
                                "thumbnail",
                                "course_id",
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
                                "download_link",
                                "download_link2",
                                "embed_url",
                                "chat_status",
                                "video_id",
                                "app_status",
                                "recording_schedule",
                                "recording_hls",
                                "media_id",
                                "free_flag",
                                "open_outside_flag",
                                "is_premiere",
                                "filter",
                                "filter_name",
                                "quiz_title_id",
                                "live_quiz_id",
                                "save_flag",
                                "sortingparam",
                                "live_rewind_enable"});
    // Overwrites two of the texts above so that a test can recognise the class. No key is added by
    // this.
    item["id"] = "301";
    item["Title"] = "Geometry";
    // The kind matters more than the value from here on: the parser refuses the text "12" for
    // strtotime and the text "1" for ytFlag.
    item["strtotime"] = 1700000000;
    item["ytFlag"] = 0;
    item["low_latency_enabled"] = false;
    for (const char* key : {"livestream_links", "download_links", "links", "encrypted_links"}) {
        item[key] = tk::Json::array();
    }
    return item;
}

inline tk::Json quizJson()
{
    return tk::parseJson(QStringLiteral(R"({"id":"8","title":"Weekly quiz","exam":"SSC",)"
                                        R"("datetime":"2024-05-01 10:00:00","datetimestart":"2024-05-01 10:00:00",)"
                                        R"("datetimeend":"2024-05-02 10:00:00"})"));
}

inline tk::Json workshopJson()
{
    // The id and price are texts, but is_recurring is a number.
    return tk::parseJson(QStringLiteral(R"({"id":"3","title":"Resume clinic","start_date":"2024-06-01 10:00:00",)"
                                        R"("end_date":"2024-06-01 12:00:00","price":"0","is_recurring":1})"));
}

inline tk::Json workshopSessionJson()
{
    // Unlike a workshop, a session has a numeric id. Its start is repeated in the expected text of
    // the getWorkShopSessionList row, so the two must change together.
    return tk::parseJson(QStringLiteral(R"({"id":31,"title":"Session 1","start_datetime":"2024-06-01 10:00:00",)"
                                        R"("end_datetime":"2024-06-01 11:00:00","allow_join":1})"));
}

} // namespace samples
