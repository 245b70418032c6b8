/*
 * Checks the catalogue's reply records directly, without a server. The first test feeds valid and
 * slightly damaged JSON to each record's fromJson and compares the path at which parsing fails.
 * The second reads records, writes them back with toJson and checks that nothing is lost,
 * including the difference between a missing list and an empty one. Both start from the shared
 * samples and change one key at a time, so a failure points at one rule.
 */
#include "tests/app/api/endpoints/catalogue/catalogue_samples.h"

#include "app/models/courses/course_by_id_response_model.h"
#include "app/models/courses/course_record_response.h"
#include "app/models/courses/course_subject_response.h"
#include "app/models/courses/course_time_table_response.h"
#include "app/models/courses/course_topic_data.h"
#include "app/models/courses/folder_course_content_parent.h"
#include "app/models/courses/work_shop_response.h"
#include "app/models/courses/work_shop_session_response.h"
#include "tests/app/models/format_error_path.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using samples::with;
using samples::without;

tk::Json contentReply()
{
    return samples::envelope({"status", "msg", "data", "message", "total"},
                             tk::Json::array({samples::contentItemJson()}));
}

// Takes the class as a parameter so that a case can damage one of its keys while the envelope
// around it stays valid.
tk::Json timeTableReply(tk::Json item)
{
    return samples::envelope({"status", "msg", "data", "message", "total"}, tk::Json::array({std::move(item)}));
}

// Wraps a record's static fromJson in one common function type, so that different record types fit
// in the same table. The parsed value is dropped, since only whether and where parsing fails
// matters there.
template<typename Record>
std::function<void(const tk::Json&)> parser()
{
    return [](const tk::Json& json) { (void)Record::fromJson(json); };
}

} // namespace

TEST(CatalogueReplies, FollowTheirKeyRules)
{
    const tk::Json timeTableClass = samples::timeTableClassJson();
    // Here sortingparam is a number, whereas a subject's is a text. One case below puts the text
    // "2" in its place and expects a failure.
    const tk::Json topic = tk::parseJson(QStringLiteral(R"({"topicid":"2","topic_name":"A","topic_logo":"",)"
                                                        R"("sortingparam":2})"));
    // The valid base of the two workshop cases, which swap in a list whose start is null or whose
    // end is the text "soon".
    const tk::Json workshops =
        samples::envelope({"message", "status", "data"}, tk::Json::array({samples::workshopJson()}));
    // The rules differ between replies and cannot be carried over from one to another: a content
    // list may lack msg but not total, while a timetable must have msg. Likewise a missing
    // special_course is accepted, but a null meeting_password is not.
    const struct {
        const char* name;
        std::function<void(const tk::Json&)> parse;
        tk::Json json;
        // Unset means that parsing must succeed. Otherwise it is the full path with the list
        // index, so a number under is_paid in the first subject is expected as "data[0].is_paid".
        std::optional<std::string> errorPath;
    } cases[] = {
        {"content list", parser<CourseRecordResponse>(), contentReply(), std::nullopt},
        {"content list without msg", parser<CourseRecordResponse>(), without(contentReply(), "msg"), std::nullopt},
        {"content list without total", parser<CourseRecordResponse>(), without(contentReply(), "total"), "total"},
        {"course by id without msg", parser<CourseByIdResponseModel>(),
         samples::envelope({"message", "status", "data"}, tk::Json::array()), "msg"},
        {"subjects without message", parser<CourseSubjectResponse>(),
         samples::envelope({"status", "msg", "data"}, tk::Json::array()), "message"},
        {"subject paid as a number", parser<CourseSubjectResponse>(),
         samples::envelope({"status", "msg", "data", "message"},
                           tk::parseJson(QStringLiteral(R"([{"subjectid":"1","subject_name":"M",)"
                                                        R"("subject_logo":"","sortingparam":"1","is_paid":1}])"))),
         "data[0].is_paid"},
        {"topic order as a text", parser<CourseTopicData>(), with(topic, "sortingparam", "2"), "sortingparam"},
        {"timetable class", parser<CourseTimeTableResponse>(), timeTableReply(timeTableClass), std::nullopt},
        {"timetable class without special_course", parser<CourseTimeTableResponse>(),
         timeTableReply(without(timeTableClass, "special_course")), std::nullopt},
        {"timetable class with a null password", parser<CourseTimeTableResponse>(),
         timeTableReply(with(timeTableClass, "meeting_password", nullptr)), "data[0].meeting_password"},
        {"timetable class with a text time", parser<CourseTimeTableResponse>(),
         timeTableReply(with(timeTableClass, "strtotime", "12")), "data[0].strtotime"},
        {"timetable without msg", parser<CourseTimeTableResponse>(), without(timeTableReply(timeTableClass), "msg"),
         "msg"},
        {"content parent with a number", parser<FolderCourseContentParent>(),
         tk::parseJson(QStringLiteral(R"({"data":[{"id":"3","videos_count":3}]})")), "data[0].videos_count"},
        {"workshop without a start", parser<WorkShopResponse>(),
         with(workshops, "data", tk::Json::array({with(samples::workshopJson(), "start_date", nullptr)})),
         "data[0].start_date"},
        {"workshop with a bad end", parser<WorkShopResponse>(),
         with(workshops, "data", tk::Json::array({with(samples::workshopJson(), "end_date", "soon")})),
         "data[0].end_date"},
        {"sessions without a list", parser<WorkShopSessionResponse>(),
         tk::parseJson(QStringLiteral(R"({"message":"","status":200,"data":null})")), "data"},
    };
    for (const auto& [name, parse, json, errorPath] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ts::formatErrorPath([&] { parse(json); }), errorPath);
    }
}

TEST(CatalogueReplies, WriteBackWhatTheyRead)
{
    const CourseTimeTableResponse timetable = CourseTimeTableResponse::fromJson(timeTableReply(
        with(samples::timeTableClassJson(), "links", tk::parseJson(QStringLiteral(R"(["x",{"a":1}])")))));
    // Compares records and not JSON, so what counts is that reading the written form gives an
    // equal value.
    EXPECT_EQ(CourseTimeTableResponse::fromJson(timetable.toJson()), timetable);
    // The links list mixes a text with an object, and the object has to come through unchanged.
    EXPECT_EQ(timetable.toJson()["data"][0]["links"][1], tk::parseJson(QStringLiteral(R"({"a":1})")));

    const tk::Json topic = tk::parseJson(QStringLiteral(R"({"topicid":"2","topic_name":"A","topic_logo":"",)"
                                                        R"("sortingparam":3})"));
    // The integer 3 comes back as 3.0, so callers that compare written JSON as text must expect
    // the decimal form. Comparing the dumped text also pins the order of the keys.
    EXPECT_EQ(tk::dumpJson(CourseTopicData::fromJson(topic).toJson()),
              R"({"topicid":"2","topic_name":"A","topic_logo":"","sortingparam":3.0})");

    const FolderCourseContentParent noList =
        FolderCourseContentParent::fromJson(tk::parseJson(QStringLiteral(R"({"status":200})")));
    // Without "data" the optional stays unset and toJson leaves the key out, while "data":[] gives
    // a set optional with zero items. Merging the two states would change what is written back.
    EXPECT_FALSE(noList.data.has_value());
    EXPECT_FALSE(noList.toJson().contains("data"));
    EXPECT_EQ(FolderCourseContentParent::fromJson(tk::parseJson(QStringLiteral(R"({"data":[]})"))).data,
              QList<ContentParentData>());

    const WorkShopResponse workshops = WorkShopResponse::fromJson(
        samples::envelope({"message", "status", "data"}, tk::Json::array({samples::workshopJson()})));
    EXPECT_EQ(WorkShopResponse::fromJson(workshops.toJson()), workshops);
}
