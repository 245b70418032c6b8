/*
 * Checks how strictly the list replies and their elements are parsed, without a server. The first
 * test puts each kind of list reply through the same set of damages and compares the reported
 * path; its inputs come from courseListReplyKinds. The others each look at one record: the raw
 * text of a course fetched by id, the rules for a linked course's root, the keys a timetable class
 * writes, the content item made from an audio class, and the log line of a content item.
 */
#include "tests/app/api/endpoints/catalogue/catalogue_samples.h"

#include "app/models/courses/all_course_response.h"
#include "app/models/courses/course_by_id_response_model.h"
#include "app/models/courses/course_category_response.h"
#include "app/models/courses/course_concept_response.h"
#include "app/models/courses/course_record_response.h"
#include "app/models/courses/course_sub_category_response_model.h"
#include "app/models/courses/course_subject_response.h"
#include "app/models/courses/course_time_table_response.h"
#include "app/models/courses/course_topic_response.h"
#include "app/models/library/audio_data.h"
#include "tests/app/models/format_error_path.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using samples::with;
using samples::without;

using CourseListParse = std::function<void(const tk::Json&)>;

// Hides the reply type behind one function type, so that the kinds can share a vector. The result
// is dropped because only success or the failing path is compared.
template<typename Reply>
CourseListParse courseListParser()
{
    return [](const tk::Json& json) { (void)Reply::fromJson(json); };
}

// One element of each list reply, well formed, and a key of it that takes
// one kind only with a value of another kind.
struct CourseListReplyKind {
    const char* name;
    CourseListParse parse;
    // The reply's envelope around a "data" value.
    std::function<tk::Json(tk::Json)> envelope;
    tk::Json element;
    // Also forms the expected path: for "currency" the failure in the second element must be
    // "data[1].currency".
    const char* key;
    // Must be wrong for this key alone, and the other keys must stay valid; otherwise parsing
    // could stop at a different path.
    tk::Json wrongKind;
};

// A new list reply is covered by adding one entry here, and the test below then applies its whole
// set of cases to it. The same key can want different kinds: sortingparam is a text in subjects
// and categories, so 1 is wrong there, but a number in topics, where "2" is wrong.
std::vector<CourseListReplyKind> courseListReplyKinds()
{
    const tk::Json subject = samples::json(R"({"subjectid":"1","subject_name":"Maths","subject_logo":"",)"
                                           R"("sortingparam":"1","is_paid":"1"})");
    const tk::Json topic = samples::json(R"({"topicid":"2","topic_name":"Algebra","topic_logo":"","sortingparam":2})");
    // Named with an underscore because concept is a keyword in C++20.
    const tk::Json concept_ = samples::json(R"({"conceptid":"3","concept_name":"Roots","concept_logo":""})");
    const tk::Json category = samples::json(R"({"id":"4","exam_name":"SSC","exam_category":"Govt","exam_logo":"",)"
                                            R"("app_category":"1","sortingparam":"1","enable":"1",)"
                                            R"("gif_display":"0","examslugify":"ssc"})");
    const tk::Json subCategory = samples::json(R"({"sub_exam_category":"Tier 1","sortingparam":"1"})");
    return {
        {"course list", courseListParser<AllCourseResponse>(),
         [](tk::Json data) {
             return samples::envelope({"message", "status", "data"}, std::move(data));
         },
         samples::courseJson(), "installment_price", "1500"},
        {"course by id", courseListParser<CourseByIdResponseModel>(),
         [](tk::Json data) {
             return samples::envelope({"message", "msg", "status", "data"}, std::move(data));
         },
         samples::courseJson(), "currency", 3},
        {"content list", courseListParser<CourseRecordResponse>(),
         [](tk::Json data) {
             return samples::envelope({"status", "msg", "data", "message", "total"}, std::move(data));
         },
         samples::contentItemJson(), "low_latency_enabled", 1},
        {"sub-categories", courseListParser<CourseSubCategoryResponseModel>(),
         [](tk::Json data) {
             return samples::envelope({"status", "msg", "data", "message"}, std::move(data));
         },
         subCategory, "sortingparam", 1},
        {"categories", courseListParser<CourseCategoryResponse>(),
         [](tk::Json data) {
             return samples::envelope({"message", "status", "data"}, std::move(data));
         },
         category, "sortingparam", 1},
        {"subjects", courseListParser<CourseSubjectResponse>(),
         [](tk::Json data) {
             return samples::envelope({"status", "msg", "data", "message"}, std::move(data));
         },
         subject, "is_paid", 1},
        {"topics", courseListParser<CourseTopicResponse>(),
         [](tk::Json data) {
             return samples::envelope({"status", "msg", "data", "message"}, std::move(data));
         },
         topic, "sortingparam", "2"},
        {"concepts", courseListParser<CourseConceptResponse>(),
         [](tk::Json data) {
             return samples::envelope({"status", "msg", "data", "message"}, std::move(data));
         },
         concept_, "concept_logo", nullptr},
        {"timetable", courseListParser<CourseTimeTableResponse>(),
         [](tk::Json data) {
             return samples::envelope({"status", "msg", "data", "message", "total"}, std::move(data));
         },
         samples::timeTableClassJson(), "ytFlag", "1"},
    };
}

// One bad element must fail the whole reply; it may not be skipped or replaced by a default. The
// path tells which element and key were at fault.
TEST(CourseListReplies, AnElementOfTheWrongKindFailsTheWholeReplyNamingKeyAndIndex)
{
    for (const CourseListReplyKind& kind : courseListReplyKinds()) {
        SCOPED_TRACE(kind.name);
        const tk::Json good = tk::Json::array({kind.element, kind.element});
        // The good element comes first, so the expected index is 1. A parser that reported index 0
        // regardless of position would be caught.
        const tk::Json bad = tk::Json::array({kind.element, with(kind.element, kind.key, kind.wrongKind)});
        // A bare text has no keys, so the path must end at the element itself, "data[1]".
        const tk::Json oneNotAnObject = tk::Json::array({kind.element, "course"});
        const struct {
            const char* name;
            tk::Json reply;
            // Unset when the reply must parse. A null list and a missing one both report "data",
            // so the path alone does not tell them apart.
            std::optional<std::string> errorPath;
        } cases[] = {
            {"two good elements", kind.envelope(good), std::nullopt},
            {"an empty list", kind.envelope(tk::Json::array()), std::nullopt},
            {"the second element bad", kind.envelope(bad), std::string("data[1].") + kind.key},
            {"the second element not an object", kind.envelope(oneNotAnObject), "data[1]"},
            {"a null list", kind.envelope(nullptr), "data"},
            {"no list", without(kind.envelope(good), "data"), "data"},
            {"an empty text for the list", kind.envelope(""), "data"},
            {"the status as a text", with(kind.envelope(good), "status", "200"), "status"},
        };
        for (const auto& [name, reply, errorPath] : cases) {
            SCOPED_TRACE(name);
            EXPECT_EQ(ts::formatErrorPath([&] { kind.parse(reply); }), errorPath);
        }
    }
}

// The raw text must be a JSON object. An array, a quoted text that merely looks like an object and
// a truncated object are all refused with FormatError.
TEST(CourseListReplies, TheCourseByIdTextMustHoldAnObject)
{
    const tk::Json reply = samples::envelope({"message", "msg", "status", "data"}, tk::Json::array());
    EXPECT_EQ(CourseByIdResponseModel::fromRawJson(QString::fromUtf8(tk::dumpJson(reply))).data,
              QList<AllCourseData>());
    for (const char* text : {"[]", "\"{}\"", "{\"message\":", ""}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)CourseByIdResponseModel::fromRawJson(QString::fromUtf8(text)), tk::FormatError);
    }
}

TEST(CourseListReplies, ALinkedCoursesRootIsDecipheredAndAcceptedOnlyOverHttps)
{
    const struct {
        const char* name;
        // Two levels of absence: unset leaves the key out of the course, while a set value holding
        // JSON null writes the key with null. The first gives no apiUrl at all, the second gives
        // "/".
        std::optional<tk::Json> apiUrl;
        std::optional<QString> parsed;
        std::optional<std::string> errorPath;
    } cases[] = {
        {"absent", std::nullopt, std::nullopt, std::nullopt},
        {"null", tk::Json(), QStringLiteral("/"), std::nullopt},
        {"empty", tk::Json(""), QStringLiteral("/"), std::nullopt},
        {"https", samples::enciphered(QStringLiteral("https://other.example.com/api")),
         QStringLiteral("https://other.example.com/api/"), std::nullopt},
        {"plain http to a loopback address", samples::enciphered(QStringLiteral("http://127.0.0.1:8080/api")),
         QStringLiteral("http://127.0.0.1:8080/api/"), std::nullopt},
        {"plain http", samples::enciphered(QStringLiteral("http://other.example.com/api")), std::nullopt, "api_url"},
        {"another scheme", samples::enciphered(QStringLiteral("ftp://other.example.com/")), std::nullopt, "api_url"},
        {"no host", samples::enciphered(QStringLiteral("https:///api")), std::nullopt, "api_url"},
        {"not enciphered", tk::Json("https://other.example.com/"), std::nullopt, "api_url"},
        {"a number", tk::Json(3), std::nullopt, "api_url"},
    };
    for (const auto& [name, apiUrl, parsed, errorPath] : cases) {
        SCOPED_TRACE(name);
        tk::Json course = samples::courseJson();
        if (apiUrl)
            course["api_url"] = *apiUrl;
        EXPECT_EQ(ts::formatErrorPath([&] { (void)AllCourseData::fromJson(course); }), errorPath);
        // Parses again for the value, and only when success is expected, because a failing case
        // would throw here.
        if (!errorPath) {
            EXPECT_EQ(AllCourseData::fromJson(course).apiUrl, parsed);
        }
    }

    // In a list, the failure names the course.
    tk::Json bad = samples::courseJson();
    // The first course in the list is fine, so the path must carry index 1.
    bad["api_url"] = samples::enciphered(QStringLiteral("http://other.example.com/"));
    const tk::Json reply =
        samples::envelope({"message", "status", "data"}, tk::Json::array({samples::courseJson(), bad}));
    EXPECT_EQ(ts::formatErrorPath([&] { (void)AllCourseResponse::fromJson(reply); }), "data[1].api_url");
}

TEST(CourseListReplies, ATimetableClassWritesItsFortyFiveKeysInOrder)
{
    // The sample has 44 keys and leaves out the optional special_course; adding it gives the 45
    // counted below.
    const tk::Json item = with(samples::timeTableClassJson(), "special_course", 1);
    const CourseTimeTableData parsed = CourseTimeTableData::fromJson(item);
    const tk::Json written = parsed.toJson();
    // Has to stop the test on a mismatch, since the fixed positions 20 and 29 below would be out
    // of range in a much shorter list.
    ASSERT_EQ(written.size(), 45u);
    std::vector<std::string> keys;
    // Iterates a named object because items() only refers to the JSON it is called on; a temporary
    // from toJson() could be gone before the loop runs.
    for (const auto& [key, value] : written.items())
        keys.push_back(key);
    EXPECT_EQ(keys.front(), "id");
    EXPECT_EQ(keys[20], "strtotime");
    EXPECT_EQ(keys[29], "ytFlag");
    EXPECT_EQ(keys.back(), "live_rewind_enable");
    EXPECT_EQ(written["special_course"], 1);
    EXPECT_EQ(CourseTimeTableData::fromJson(written), parsed);
}

// The link, title and download link of the audio are dropped on purpose of this conversion's
// contract as tested: the item equals a default record with the id 31.
TEST(CourseListReplies, AnAudioClassPlaysAsAContentItemCarryingItsIdAlone)
{
    const AudioData audio{.id = QStringLiteral("31"),
                          .link = QStringLiteral("x"),
                          .title = QStringLiteral("Episode 1"),
                          .downloadLink = QStringLiteral("eA==:aXY=")};
    const CourseRecordData item = CourseRecordData::fromAudioData(audio);
    CourseRecordData expected;
    expected.id = "31";
    EXPECT_EQ(item, expected);
    // Checked separately because expected above is itself a default record: if a default changed,
    // both sides would change together and the comparison would still hold.
    EXPECT_FALSE(item.lowLatencyEnabled);
    EXPECT_TRUE(item.livestreamLinks.isEmpty() && item.downloadLinks.isEmpty() && item.links.isEmpty() &&
                item.encryptedLinks.isEmpty());
    EXPECT_TRUE(item.title.is_null());
}

TEST(CourseListReplies, AContentItemsLogLineLeavesTheMeetingPasswordOut)
{
    tk::Json json = samples::contentItemJson();
    // Two recognisable values are set so that the log line can be searched for them. Both must be
    // absent, the meeting's id as well as its password.
    json["meeting_password"] = "c2VjcmV0:aXY=";
    json["meeting_id"] = "bWVldGluZw==:aXY=";
    const QString line = CourseRecordData::fromJson(json).toString();
    // The line is printed when this check fails, which shows what toString() wrote instead of the
    // expected beginning.
    EXPECT_TRUE(line.startsWith(u"CourseRecordData(id: 901, Title: Lecture 1")) << line.toStdString();
    EXPECT_FALSE(line.contains(u"c2VjcmV0"));
    EXPECT_FALSE(line.contains(u"bWVldGluZw=="));
    EXPECT_FALSE(line.contains(u"Zm9v"));
}

} // namespace
