/*
 * Runs the folder course and content calls of NetworkHelper against the fixture's fake server. A
 * table pairs calls with the request they must send, a canned reply and a short text of the
 * result, and expectRows goes through it. Three further tests cover what a row cannot show: calls
 * that make a second request from the first reply, and replies whose parent data is absent or
 * unusable. Those tests count recorded requests, so they clear the record before a stretch they
 * count anew. The small helpers at the top turn results into text such as "1 SSC CGL", which rows
 * and tests share.
 */
#include "tests/app/api/endpoints/catalogue/catalogue_samples.h"
#include "tests/app/api/endpoints/endpoint_table.h"

#include "app/models/courses/all_course_response.h"
#include "app/models/courses/content_parent_data.h"
#include "app/models/courses/course_live_upcoming_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/faq_response.h"
#include "app/models/courses/instructor_response_model.h"
#include "tests/app/models/format_error_path.h"

#include <array>

namespace {

using ts::FakeReply;

// Holds exactly one sample course, which is why the rows that answer with it expect a count of 1
// followed by the name SSC CGL.
tk::Json folderCourseList()
{
    return samples::envelope({"message", "status", "data"}, tk::Json::array({samples::courseJson()}));
}

// With no argument the list holds one sample item, titled Lecture 1. The root entry test passes
// its own items, or an empty array, to steer what the first request finds.
tk::Json contentList(tk::Json items = tk::Json::array({samples::contentItemJson()}))
{
    return samples::envelope({"status", "msg", "data", "message", "total"}, std::move(items));
}

// Gives the number of courses, a blank and the name of the first one. Names after the first do not
// show, so a change in a later record is seen only if it alters the count.
QString folderCourseNames(const QList<AllCourseData>& courses)
{
    return firstOf(courses, [](const AllCourseData& course) { return course.courseName; });
}

// The content counterpart of folderCourseNames: "1 Lecture 1" is a count of 1 and then the title
// "Lecture 1", not two numbers around a word.
QString folderTitles(const QList<CourseRecordData>& items)
{
    return firstOf(items, [](const CourseRecordData& item) { return item.title; });
}

// The two members the folder screens read of a parent record.
QString parentOf(const AllCourseData& parent)
{
    // The two halves show absence differently: a missing id prints as null, a missing name as
    // nothing. So "12|" is a parent known by id alone, and "null|" one without even that.
    return tk::dartText(parent.parentId) + u'|' + tk::dartText(parent.courseName);
}

// The table is a namespace-scope object with dynamic initialization, so the sample builders it
// calls normally run before main. They must not rely on dynamically initialized globals of another
// source file, whose order is not fixed.
const auto kFolderCourseRows = std::to_array<EndpointRow>({
    {.method = "getFolderLevelCourses",
     .verb = "GET",
     .path = "get/folder_courses",
     .carrier = Carrier::query,
     .params = {{"parent_id", "-1"}, {"exam_id", ""}},
     .reply = folderCourseList(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return folderCourseNames(co_await NetworkHelper().getFolderLevelCourses(std::move(params)));
     },
     .expected = "1 SSC CGL"},
    {.method = "getFilterFolderLevelCourses",
     .verb = "GET",
     .path = "get/courselistnewv2",
     .carrier = Carrier::query,
     .params = {{"start", "-1"}, {"exam_id", "9"}},
     .reply = folderCourseList(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return folderCourseNames(co_await NetworkHelper().getFilterFolderLevelCourses(std::move(params)));
     },
     .expected = "1 SSC CGL"},
    {.method = "getFreeFolderLevelCourses",
     .verb = "GET",
     .path = "get/freecourselistnew",
     .carrier = Carrier::query,
     .params = {{"parent_id", "-1"}},
     .reply = folderCourseList(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return folderCourseNames(co_await NetworkHelper().getFreeFolderLevelCourses(std::move(params)));
     },
     .expected = "1 SSC CGL"},
    {.method = "getCurrentFolderParentId",
     .verb = "GET",
     .path = "get/parent_folder_courses",
     .carrier = Carrier::query,
     .params = {{"current_folder_id", "12"}},
     .reply = tk::parseJson(QStringLiteral(R"({"parent_id":"4","data":[{"parent_id":"4","course_name":"Banking"}]})")),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         // This method takes the folder id itself and builds its own query, so the parameter map
         // goes unused. The literal 12 must stay equal to current_folder_id in the row's params,
         // or the sent query no longer matches.
         co_return parentOf(co_await NetworkHelper().getCurrentFolderParentId(QStringLiteral("12")));
     },
     .expected = "4|Banking"},
    {.method = "getFolderLevelCoursesContent",
     .verb = "GET",
     .path = "get/folder_contentsv3",
     .carrier = Carrier::query,
     .params = {{"start", "0"}, {"course_id", "12"}, {"parent_id", "5"}, {"search", "ratio"}},
     .reply = contentList(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // A parent_id of 5 names an ordinary folder and is asked for directly. The value -1 takes
         // a second request, so it has a test of its own below instead of a row.
         co_return folderTitles(co_await NetworkHelper().getFolderLevelCoursesContent(std::move(params)));
     },
     .expected = "1 Lecture 1"},
    {.method = "getContentFolderParent",
     .verb = "GET",
     .path = "get/parent_folder_contents",
     .carrier = Carrier::query,
     .params = {{"start", "-1"}, {"course_id", "12"}, {"current_folder_id", "5"}},
     .reply = samples::envelope({"message", "status", "data"},
                                tk::parseJson(QStringLiteral(R"([{"id":"3","course_id":"12","videos_count":"3"}])"))),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The list is optional here, and so is each parent's id. Calling value() on an empty one
         // throws, so a reply that loses either cannot pass as an ordinary result.
         const auto parents = co_await NetworkHelper().getContentFolderParent(std::move(params));
         co_return firstOf(parents.value(), [](const ContentParentData& parent) { return parent.id.value(); });
     },
     .expected = "1 3"},
    {.method = "getContentFolderParent without a list",
     .verb = "GET",
     .path = "get/parent_folder_contents",
     .carrier = Carrier::query,
     .params = {{"start", "-1"}, {"course_id", "12"}, {"current_folder_id", "5"}},
     .reply = samples::envelope({"status"}, {}),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // A reply without data must give no list at all, which callers can tell from an empty
         // one. getFaqs treats the same reply differently: its row without a list expects a size
         // of 0.
         const auto parents = co_await NetworkHelper().getContentFolderParent(std::move(params));
         co_return parents ? QStringLiteral("a list") : QStringLiteral("none");
     },
     .expected = "none"},
    {.method = "getFolderCourseLive",
     .verb = "GET",
     .path = "get/course_contents_by_live_status",
     .carrier = Carrier::query,
     .params = {{"course_id", "12"}, {"start", "-1"}, {"live_status", "1,2"}},
     .reply =
         samples::envelope({"status", "data", "message", "total"},
                           {{"upcoming", tk::Json::array()}, {"live", tk::Json::array({samples::liveClassJson()})}}),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // Both groups are counted so that a swap would show: "0 1 Algebra live" means no upcoming
         // classes, then one live class titled "Algebra live".
         const CourseLiveUpcomingData classes = co_await NetworkHelper().getFolderCourseLive(std::move(params));
         co_return QString::number(classes.upcoming.size()) + u' ' +
             firstOf(classes.live, [](const CourseLiveData& live) { return live.title; });
     },
     .expected = "0 1 Algebra live"},
    {.method = "getSubFolderCourses",
     .verb = "GET",
     .path = "get/get_sub_folder_courses",
     .carrier = Carrier::query,
     .params = {{"item_type", "10"}, {"userid", "41"}, {"course_id", "12"}},
     .reply = folderCourseList(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The whole reply comes back instead of just its courses, so the row can also check the
         // message: "Success", then the usual "1 SSC CGL".
         const AllCourseResponse reply = co_await NetworkHelper().getSubFolderCourses(std::move(params));
         co_return reply.message + u' ' + folderCourseNames(reply.data);
     },
     .expected = "Success 1 SSC CGL"},
    {.method = "getCourseDemoContent",
     .verb = "GET",
     .path = "get/course_class_freecontentv2",
     .carrier = Carrier::query,
     .params = {{"start", "0"}, {"courseid", "12"}, {"folder_wise_course", "1"}},
     .reply = contentList(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return folderTitles(co_await NetworkHelper().getCourseDemoContent(std::move(params)));
     },
     .expected = "1 Lecture 1"},
    {.method = "getInstructorsList",
     .verb = "GET",
     .path = "get/instructors",
     .carrier = Carrier::query,
     .params = {{"course_id", "12"}, {"folder_wise_course", "1"}},
     .reply = samples::envelope({"status", "data", "message"},
                                tk::parseJson(QStringLiteral(R"([{"id":2,"name":"R. Iyer","is_paid":1}])"))),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const InstructorResponseModel reply = co_await NetworkHelper().getInstructorsList(std::move(params));
         co_return firstOf(reply.data, [](const InstructorDataModel& teacher) { return teacher.name.value(); });
     },
     .expected = "1 R. Iyer"},
    {.method = "getFaqs",
     .verb = "GET",
     .path = "get/faqs",
     .carrier = Carrier::query,
     .params = {{"course_id", "12"}, {"folder_wise_course", "0"}},
     .reply = samples::envelope({"message", "status", "data"},
                                tk::parseJson(QStringLiteral(R"([{"question":"Is it live?","answer":"Yes"}])"))),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const FaqResponse reply = co_await NetworkHelper().getFaqs(std::move(params));
         co_return firstOf(reply.data, [](const FaqData& faq) { return faq.question.value(); });
     },
     .expected = "1 Is it live?"},
    {.method = "getFaqs without a list",
     .verb = "GET",
     .path = "get/faqs",
     .carrier = Carrier::query,
     .params = {{"course_id", "12"}, {"folder_wise_course", "0"}},
     .reply = samples::envelope({"status"}, {}),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // Only the size is read, because there is no first question to show. The missing list has
         // become an empty one, so no optional needs checking.
         co_return QString::number((co_await NetworkHelper().getFaqs(std::move(params))).data.size());
     },
     .expected = "0"},
});

tk::Json folderQuery(const char* key, const char* value)
{
    tk::Json queries = tk::Json::object();
    queries[key] = value;
    return queries;
}

} // namespace

TEST_F(ApiTest, FolderCourseEndpointsSendTheirRowsAndReadTheirReplies)
{
    expectRows(server, kFolderCourseRows);
}

// getFolderLevelCoursesParent works in two steps: it looks up the parent of the given folder, then
// asks for the courses under that parent. The first reply therefore decides the second query.
TEST_F(ApiTest, TheParentsChildrenAreAskedForByTheParentsId)
{
    // Registered once for both cases, as clearRequests empties the record of requests but leaves
    // the routes in place.
    server.on("GET", "/api/get/folder_courses", FakeReply::json(folderCourseList()));
    const struct {
        tk::Json parentReply;
        // The parent_id expected in the second query. A numeric 7 is sent as the text "7", and a
        // reply without an id still leads to a request, carrying the word null instead of leaving
        // the parameter out.
        QString siblingsOf;
    } cases[] = {
        {tk::parseJson(QStringLiteral(R"({"parent_id":7})")), QStringLiteral("7")},
        {tk::parseJson(QStringLiteral(R"({"status":200})")), QStringLiteral("null")},
    };
    for (const auto& [parentReply, siblingsOf] : cases) {
        // Without this the second case would count the first case's requests too, and at(0) and
        // at(1) would point at those.
        server.clearRequests();
        server.on("GET", "/api/get/parent_folder_courses", FakeReply::json(parentReply));
        const auto siblings =
            ts::runTask(NetworkHelper().getFolderLevelCoursesParent(folderQuery("current_folder_id", "12")));
        EXPECT_EQ(folderCourseNames(siblings), "1 SSC CGL");
        // An assertion that ends the test, since at(1) below needs a second request to exist.
        ASSERT_EQ(server.requestCount(), 2);
        EXPECT_EQ(server.requests().at(0).query, ts::QueryItems({{"current_folder_id", "12"}}));
        EXPECT_EQ(server.requests().at(1).path, "/api/get/folder_courses");
        EXPECT_EQ(server.requests().at(1).query, ts::QueryItems({{"parent_id", siblingsOf}}));
    }

    server.clearRequests();
    // The body is the one that worked in the first case, so only the status 201 can cause the
    // failure. The count of 1 then shows that the courses are not asked for after a failed lookup.
    server.on("GET", "/api/get/parent_folder_courses", FakeReply::json(cases[0].parentReply, 201));
    EXPECT_THROW((void)ts::runTask(NetworkHelper().getFolderLevelCoursesParent(folderQuery("current_folder_id", "12"))),
                 BadRequestException);
    EXPECT_EQ(server.requestCount(), 1);
}

// getCurrentFolderParentId prefers the parent described in data, but falls back to the outer
// parent_id with no name when it has nothing usable there.
TEST_F(ApiTest, AFolderWhoseParentIsNotDescribedGetsItsParentIdAlone)
{
    const struct {
        const char* reply;
        QString parent;
    } cases[] = {
        {R"({"parent_id":-1,"data":[{"parent_id":"4","course_name":"Banking"}]})", "-1|"},
        {R"({"parent_id":"-1"})", "-1|"},
        {R"({"parent_id":"12","data":[]})", "12|"},
        {R"({"parent_id":"12"})", "12|"},
        {R"({"parent_id":"12","data":[{"installment_price":"750"}]})", "12|"},
        {R"({"parent_id":"12","data":"none"})", "12|"},
        {R"({"data":[]})", "null|"},
    };
    // Two cases to note: a parent_id of -1 gives "-1|" even though data describes Banking, and an
    // entry with just an installment_price gives "12|", the id coming from outside the list. Data
    // that is a text instead of a list does not throw either.
    for (const auto& [reply, parent] : cases) {
        SCOPED_TRACE(reply);
        server.on("GET", "/api/get/parent_folder_courses", FakeReply::jsonText(reply));
        EXPECT_EQ(parentOf(ts::runTask(NetworkHelper().getCurrentFolderParentId(QStringLiteral("12")))), parent);
    }
    // A body that is no JSON at all is no answer.
    server.on("GET", "/api/get/parent_folder_courses", FakeReply::text("busy"));
    EXPECT_THROW((void)ts::runTask(NetworkHelper().getCurrentFolderParentId(QStringLiteral("12"))), FetchDataException);
}

// Asking for parent_id -1 lists the course's root entries, and the method then fetches the content
// of the first of them. Callers see that content, never the root list itself.
TEST_F(ApiTest, TheCoursesTopLevelContentIsThatOfItsFirstRootEntry)
{
    tk::Json roots = contentList(tk::parseJson(QStringLiteral(R"([{"id":"70","title":"Root"},{"id":"71"}])")));
    // The handler holds roots by reference, so the assignments further down change the next reply
    // without registering the route again. The variable must therefore outlive every request made
    // here.
    server.on("GET", "/api/get/folder_contentsv3", [&roots](const ts::RecordedRequest& request) {
        return FakeReply::json(request.queryValue(u"parent_id") == u"-1" ? roots : contentList());
    });
    const auto topLevel = [] {
        tk::Json queries = tk::Json::object();
        queries["start"] = "0";
        queries["course_id"] = "12";
        queries["parent_id"] = "-1";
        queries["type"] = "VIDEO";
        return ts::runTask(NetworkHelper().getFolderLevelCoursesContent(std::move(queries)));
    };

    // The root list itself would read "2 Root", so this text proves that the result comes from the
    // second reply.
    EXPECT_EQ(folderTitles(topLevel()), "1 Lecture 1");
    ASSERT_EQ(server.requestCount(), 2);
    // The second query repeats the first with only parent_id replaced, in its old place: -1
    // becomes 70, the first root's id. The other root, 71, is not asked for.
    EXPECT_EQ(server.requests().at(1).query,
              ts::QueryItems({{"start", "0"}, {"course_id", "12"}, {"parent_id", "70"}, {"type", "VIDEO"}}));

    // With no root entry there is no id to go on with, so the result is empty and the second
    // request is not made.
    roots = contentList(tk::Json::array());
    server.clearRequests();
    EXPECT_TRUE(topLevel().isEmpty());
    EXPECT_EQ(server.requestCount(), 1);

    // A root's id must be text. The number 70 is refused, and the error names the exact spot,
    // data[0].id.
    roots = contentList(tk::parseJson(QStringLiteral(R"([{"id":70}])")));
    EXPECT_EQ(ts::formatErrorPath(topLevel), "data[0].id");
}
