/*
 * Runs the catalogue, workshop, free-purchase and profile calls of NetworkHelper against a fake
 * server and checks both directions: the request that goes out and the value read from the reply.
 * Most calls are rows of one table, where a row gives the verb, path, parameters and canned reply,
 * plus a small coroutine that makes the call and boils its result down to a short text. One test
 * hands the whole table to expectRows. Two further tests cover what a row cannot hold: the course
 * fetched by id with several bodies in turn, and linked courses under a changed FlavorConfig.
 */
#include "tests/app/api/endpoints/catalogue/catalogue_samples.h"
#include "tests/app/api/endpoints/endpoint_table.h"

#include "app/models/accounts/user_profile.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_category_data.h"
#include "app/models/courses/course_sub_category_data_model.h"
#include "app/models/courses/my_course_data.h"
#include "app/models/courses/work_shop_response.h"
#include "app/models/courses/work_shop_session.h"
#include "tests/app/models/accounts/account_samples.h"
#include "toolkit/json/format_error.h"

#include <array>

namespace {

using ts::FakeReply;

// Shared by the rows that return plain courses. Json::array wraps the single course explicitly, so
// that "data" is a list of one and not the course object itself.
tk::Json courseList()
{
    return samples::envelope({"message", "status", "data"}, tk::Json::array({samples::courseJson()}));
}

// Reduces a list to its length, a space and the first course's name, so one text proves both that
// the list was read and that its fields were. For the single sample course this gives "1 SSC CGL".
QString courseNames(const QList<AllCourseData>& courses)
{
    return firstOf(courses, [](const AllCourseData& course) { return course.courseName; });
}

tk::Json categoryJson()
{
    // The values are all texts, even those that look like numbers or flags, such as sortingparam
    // and enable. The kind matters: a category whose sortingparam is a number is refused when the
    // reply is parsed.
    return tk::parseJson(QStringLiteral(R"({"id":"1","exam_name":"SSC","exam_category":"Govt","exam_logo":"",)"
                                        R"("app_category":"3","sortingparam":"1","enable":"1","gif_display":"0",)"
                                        R"("examslugify":"ssc"})"));
}

// A row's params are the fields the request has to carry. A lambda that leaves its argument
// unnamed makes a call that takes typed arguments or none, so the method itself must produce those
// fields. The method text is only a label, which is why it can hold a remark such as "without
// queries". The lambdas capture nothing and take params by value, so each coroutine owns what it
// still needs after a suspension.
const auto kRows = std::to_array<EndpointRow>({
    {.method = "getAllCourse",
     .verb = "GET",
     .path = "get/courselist",
     .carrier = Carrier::query,
     .params = {{"exam_name", "SSC"}},
     .reply = courseList(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The temporary NetworkHelper lives until the end of the full expression, and that
         // includes the wait, so it still exists when the request finishes. Storing the task first
         // and awaiting it in a later statement would lose that.
         co_return courseNames(co_await NetworkHelper().getAllCourse(std::move(params)));
     },
     .expected = "1 SSC CGL"},
    {.method = "getMyCourse",
     .verb = "GET",
     .path = "get/mycoursev2",
     .carrier = Carrier::query,
     .params = {{"userid", "41"}, {"type", "all"}},
     .reply = samples::envelope({"status", "data"}, tk::Json::array({samples::myCourseJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<MyCourseData> courses = co_await NetworkHelper().getMyCourse(std::move(params));
         co_return firstOf(courses, [](const MyCourseData& course) { return course.teacherName; });
     },
     .expected = "1 R. Iyer"},
    {.method = "getCourseSubCategories",
     .verb = "GET",
     .path = "get/coursesubcategories_by_exam",
     .carrier = Carrier::query,
     .params = {{"exam", "SSC"}},
     .reply = samples::envelope({"status", "msg", "data", "message"},
                                tk::parseJson(QStringLiteral(R"([{"sub_exam_category":"CGL","sortingparam":"2"}])"))),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<CourseSubCategoryDataModel> list =
             co_await NetworkHelper().getCourseSubCategories(std::move(params));
         co_return firstOf(list, [](const CourseSubCategoryDataModel& category) { return category.subExamCategory; });
     },
     .expected = "1 CGL"},
    {.method = "getCourseCategories",
     .verb = "GET",
     .path = "get/coursecategories",
     .carrier = Carrier::query,
     .params = {{"folder_course", "1"}},
     .reply = samples::envelope({"message", "status", "data"}, tk::Json::array({categoryJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<CourseCategoryData> list = co_await NetworkHelper().getCourseCategories(std::move(params));
         co_return firstOf(list, [](const CourseCategoryData& category) { return category.examslugify; });
     },
     .expected = "1 ssc"},
    {.method = "getCourseCategories without queries",
     .verb = "GET",
     .path = "get/coursecategories",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = samples::envelope({"message", "status", "data"}, tk::Json::array()),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         // Called without an argument on purpose: the default must send no query fields, as this
         // row's empty params say. The reply also shows that zero categories is a normal result
         // and not an error.
         const QList<CourseCategoryData> list = co_await NetworkHelper().getCourseCategories();
         co_return QString::number(list.size());
     },
     .expected = "0"},
    {.method = "getLinkedCourses",
     .verb = "GET",
     .path = "get/linked_course_list",
     .carrier = Carrier::query,
     .params = {{"start", "-1"}},
     .reply = courseList(),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         // Nothing is passed in, so the start of -1 in this row has to come from getLinkedCourses
         // itself.
         co_return courseNames(co_await NetworkHelper().getLinkedCourses());
     },
     .expected = "1 SSC CGL"},
    {.method = "getFreePaidCourse",
     .verb = "GET",
     .path = "get/freecourselist",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = courseList(),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         co_return courseNames(co_await NetworkHelper().getFreePaidCourse(std::move(params)));
     },
     .expected = "1 SSC CGL"},
    {.method = "getRecentCourses",
     .verb = "GET",
     .path = "get/featuredcourselistnewv2",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = courseList(),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         co_return courseNames(co_await NetworkHelper().getRecentCourses());
     },
     .expected = "1 SSC CGL"},
    {.method = "getWorkShopList",
     .verb = "GET",
     .path = "Workshops/listWorkshops",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = samples::envelope({"message", "status", "data", "total"}, tk::Json::array({samples::workshopJson()})),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         const WorkShopResponse reply = co_await NetworkHelper().getWorkShopList();
         // This call returns the whole reply, in which the list is optional. value() throws when
         // the list is missing, so the row cannot pass by accident. The expected "1 1" is one
         // workshop, then its is_recurring of 1.
         co_return firstOf(reply.data.value(), [](const WorkShop& workshop) { return workshop.isRecurring; });
     },
     .expected = "1 1"},
    {.method = "getWorkShopList without a list",
     .verb = "GET",
     .path = "Workshops/listWorkshops",
     .carrier = Carrier::query,
     .params = tk::Json::object(),
     .reply = samples::envelope({"status"}, {}),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         const WorkShopResponse reply = co_await NetworkHelper().getWorkShopList();
         // A reply that holds only a status still parses. The missing list shows up as an unset
         // optional, which callers have to check before they read it.
         co_return reply.data ? QStringLiteral("a list") : QStringLiteral("none");
     },
     .expected = "none"},
    {.method = "getWorkShopSessionList",
     .verb = "GET",
     .path = "Workshops/listWorkshopSessions",
     .carrier = Carrier::query,
     .params = {{"workshopId", "3"}},
     .reply = samples::envelope({"message", "status", "data"}, tk::Json::array({samples::workshopSessionJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         const QList<WorkShopSession> sessions = co_await NetworkHelper().getWorkShopSessionList(std::move(params));
         // The start is compared as text, and the expected side comes from the same toString() on
         // 2024-06-01 10:00. The row therefore does not depend on how Qt writes out a date, while
         // a wrong day or hour would still show.
         co_return firstOf(sessions, [](const WorkShopSession& session) { return session.startDatetime.toString(); });
     },
     .expected = "1 " + QDateTime(QDate(2024, 6, 1), QTime(10, 0)).toString()},
    {.method = "buyCourseForFree with the item alone",
     .verb = "POST",
     .path = "post/add_free_purchase",
     .carrier = Carrier::form,
     .params =
         {{"coupon_code", ""}, {"pricing_plan_id", "-1"}, {"item_type", "10"}, {"item_id", "12"}, {"address_id", ""}},
     .reply = samples::envelope({"status", "message"}, {}),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         // Only the item's id and type are given, yet the form carries all five fields, with
         // pricing_plan_id sent as -1. The method has to fill in the other three from its
         // defaults.
         co_return tk::dartText(co_await NetworkHelper().buyCourseForFree(QStringLiteral("12"), QStringLiteral("10")));
     },
     .expected = "true"},
    {.method = "buyCourseForFree from the payment sheet",
     .verb = "POST",
     .path = "post/add_free_purchase",
     .carrier = Carrier::form,
     .params = {{"coupon_code", "NEW10"},
                {"pricing_plan_id", "4"},
                {"item_type", "1"},
                {"item_id", "12"},
                {"address_id", "7"}},
     .reply = samples::envelope({"status", "message"}, {}),
     .call = [](tk::Json) -> QCoro::Task<QString> {
         // The arguments run id, type, address, coupon, plan, which is not the order of the form
         // fields above. All five values differ, so two swapped arguments would land under the
         // wrong keys and fail the row.
         co_return tk::dartText(co_await NetworkHelper().buyCourseForFree(QStringLiteral("12"), QStringLiteral("1"),
                                                                          QStringLiteral("7"), QStringLiteral("NEW10"),
                                                                          QStringLiteral("4")));
     },
     .expected = "true"},
    {.method = "getUserProfile",
     .verb = "GET",
     .path = "get/get_user_dt",
     .carrier = Carrier::query,
     .params = {{"userid", "41"}},
     .reply = samples::envelope({"status", "data"}, tk::Json::array({samples::userProfileJson()})),
     .call = [](tk::Json params) -> QCoro::Task<QString> {
         // The server sends the profile inside a list of one, and the call hands back the single
         // record.
         co_return (co_await NetworkHelper().getUserProfile(std::move(params))).name;
     },
     .expected = "Asha"},
});

} // namespace

TEST_F(ApiTest, CatalogueEndpointsSendTheirRowsAndReadTheirReplies)
{
    expectRows(server, kRows);
}

// Feeds the call four bodies in turn: a reply sent as text, the same reply as JSON, one with no
// courses, and an array where the reply object belongs. The first three give 1, 1 and 0 courses;
// the last must throw FormatError and not pass for an empty result.
TEST_F(ApiTest, TheCourseByIdReplyIsDecodedFromItsText)
{
    const tk::Json reply =
        samples::envelope({"message", "msg", "status", "data"}, tk::Json::array({samples::courseJson()}));
    // Builds a new query object each time because the object is moved into the call. runTask
    // finishes the task within the same expression, so the temporary NetworkHelper outlives it.
    const auto courseById = [] {
        tk::Json queries = tk::Json::object();
        queries["id"] = "12";
        return ts::runTask(NetworkHelper().getCourseById(std::move(queries)));
    };

    server.on("GET", "/api/get/course_by_id", FakeReply::text(tk::dumpJson(reply)));
    const QList<AllCourseData> courses = courseById();
    // Has to be an ASSERT: front() on an empty list is undefined, so the test must stop here if no
    // course was read.
    ASSERT_EQ(courses.size(), 1);
    EXPECT_EQ(courses.front().courseName, "SSC CGL");
    EXPECT_EQ(server.requests().front().query, ts::QueryItems({{"id", "12"}}));

    server.on("GET", "/api/get/course_by_id", FakeReply::json(reply));
    EXPECT_EQ(courseById().size(), 1);
    server.on(
        "GET", "/api/get/course_by_id",
        FakeReply::text(tk::dumpJson(samples::envelope({"message", "msg", "status", "data"}, tk::Json::array()))));
    EXPECT_TRUE(courseById().isEmpty());
    server.on("GET", "/api/get/course_by_id", FakeReply::text("[1]"));
    EXPECT_THROW((void)courseById(), tk::FormatError);
}

TEST_F(ApiTest, LinkedCoursesAreAskedOfTheAppsOwnRoot)
{
    // FlavorConfig is one shared instance. Its baseUrl is pointed at tenant/ on the same fake
    // server while the reply is registered under /api/, so a request built from baseUrl would
    // arrive at the wrong path.
    FlavorConfig& config = FlavorConfig::instance();
    config.baseUrl = server.url(QStringLiteral("tenant/")).toString();
    config.currentLinkedCourseId = QStringLiteral("5");
    server.on("GET", "/api/get/linked_course_list", FakeReply::json(courseList()));

    EXPECT_EQ(ts::runTask(NetworkHelper().getLinkedCourses()).size(), 1);
    const ts::RecordedRequest request = server.requests().front();
    EXPECT_EQ(request.path, "/api/get/linked_course_list");
    EXPECT_EQ(request.queryValue(u"start"), "-1");
    // The call takes no argument, so this value can only have come from currentLinkedCourseId.
    EXPECT_EQ(request.queryValue(u"linked_course_id"), "5");
}
