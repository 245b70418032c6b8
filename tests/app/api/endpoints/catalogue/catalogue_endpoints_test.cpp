#include "tests/app/api/endpoints/catalogue/catalogue_samples.h"
#include "tests/app/api/endpoints/catalogue/endpoint_table.h"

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

tk::Json courseList()
{
    return samples::envelope({"message", "status", "data"}, tk::Json::array({samples::courseJson()}));
}

QString courseNames(const QList<AllCourseData>& courses)
{
    return firstOf(courses, [](const AllCourseData& course) { return course.courseName; });
}

tk::Json categoryJson()
{
    return tk::parseJson(QStringLiteral(R"({"id":"1","exam_name":"SSC","exam_category":"Govt","exam_logo":"",)"
                                        R"("app_category":"3","sortingparam":"1","enable":"1","gif_display":"0",)"
                                        R"("examslugify":"ssc"})"));
}

const auto kRows = std::to_array<EndpointCase>({
    {"getAllCourse",
     "GET",
     "get/courselist",
     {{"exam_name", "SSC"}},
     courseList(),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return courseNames(co_await NetworkHelper().getAllCourse(std::move(params)));
     },
     "1 SSC CGL"},
    {"getMyCourse",
     "GET",
     "get/mycoursev2",
     {{"userid", "41"}, {"type", "all"}},
     samples::envelope({"status", "data"}, tk::Json::array({samples::myCourseJson()})),
     [](tk::Json params) -> QCoro::Task<QString> {
         const QList<MyCourseData> courses = co_await NetworkHelper().getMyCourse(std::move(params));
         co_return firstOf(courses, [](const MyCourseData& course) { return course.teacherName; });
     },
     "1 R. Iyer"},
    {"getCourseSubCategories",
     "GET",
     "get/coursesubcategories_by_exam",
     {{"exam", "SSC"}},
     samples::envelope({"status", "msg", "data", "message"},
                       tk::parseJson(QStringLiteral(R"([{"sub_exam_category":"CGL","sortingparam":"2"}])"))),
     [](tk::Json params) -> QCoro::Task<QString> {
         const QList<CourseSubCategoryDataModel> list =
             co_await NetworkHelper().getCourseSubCategories(std::move(params));
         co_return firstOf(list, [](const CourseSubCategoryDataModel& category) { return category.subExamCategory; });
     },
     "1 CGL"},
    {"getCourseCategories",
     "GET",
     "get/coursecategories",
     {{"folder_course", "1"}},
     samples::envelope({"message", "status", "data"}, tk::Json::array({categoryJson()})),
     [](tk::Json params) -> QCoro::Task<QString> {
         const QList<CourseCategoryData> list = co_await NetworkHelper().getCourseCategories(std::move(params));
         co_return firstOf(list, [](const CourseCategoryData& category) { return category.examslugify; });
     },
     "1 ssc"},
    {"getCourseCategories without queries",
     "GET",
     "get/coursecategories",
     {},
     samples::envelope({"message", "status", "data"}, tk::Json::array()),
     [](tk::Json) -> QCoro::Task<QString> {
         const QList<CourseCategoryData> list = co_await NetworkHelper().getCourseCategories();
         co_return QString::number(list.size());
     },
     "0"},
    {"getLinkedCourses",
     "GET",
     "get/linked_course_list",
     {{"start", "-1"}},
     courseList(),
     [](tk::Json) -> QCoro::Task<QString> { co_return courseNames(co_await NetworkHelper().getLinkedCourses()); },
     "1 SSC CGL"},
    {"getFreePaidCourse",
     "GET",
     "get/freecourselist",
     {},
     courseList(),
     [](tk::Json params)
         -> QCoro::Task<
             QString> { co_return courseNames(co_await NetworkHelper().getFreePaidCourse(std::move(params))); },
     "1 SSC CGL"},
    {"getRecentCourses",
     "GET",
     "get/featuredcourselistnewv2",
     {},
     courseList(),
     [](tk::Json) -> QCoro::Task<QString> { co_return courseNames(co_await NetworkHelper().getRecentCourses()); },
     "1 SSC CGL"},
    {"getWorkShopList",
     "GET",
     "Workshops/listWorkshops",
     {},
     samples::envelope({"message", "status", "data", "total"}, tk::Json::array({samples::workshopJson()})),
     [](tk::Json) -> QCoro::Task<QString> {
         const WorkShopResponse reply = co_await NetworkHelper().getWorkShopList();
         co_return firstOf(reply.data.value(), [](const WorkShop& workshop) { return workshop.isRecurring; });
     },
     "1 1"},
    {"getWorkShopList without a list",
     "GET",
     "Workshops/listWorkshops",
     {},
     samples::envelope({"status"}, {}),
     [](tk::Json) -> QCoro::Task<QString> {
         const WorkShopResponse reply = co_await NetworkHelper().getWorkShopList();
         co_return reply.data ? QStringLiteral("a list") : QStringLiteral("none");
     },
     "none"},
    {"getWorkShopSessionList",
     "GET",
     "Workshops/listWorkshopSessions",
     {{"workshopId", "3"}},
     samples::envelope({"message", "status", "data"}, tk::Json::array({samples::workshopSessionJson()})),
     [](tk::Json params) -> QCoro::Task<QString> {
         const QList<WorkShopSession> sessions = co_await NetworkHelper().getWorkShopSessionList(std::move(params));
         co_return firstOf(sessions, [](const WorkShopSession& session) { return session.startDatetime.toString(); });
     },
     "1 " + QDateTime(QDate(2024, 6, 1), QTime(10, 0)).toString()},
    {"buyCourseForFree with the item alone",
     "POST",
     "post/add_free_purchase",
     {{"coupon_code", ""}, {"pricing_plan_id", "-1"}, {"item_type", "10"}, {"item_id", "12"}, {"address_id", ""}},
     samples::envelope({"status", "message"}, {}),
     [](tk::Json) -> QCoro::Task<QString> {
         co_return tk::dartText(co_await NetworkHelper().buyCourseForFree(QStringLiteral("12"), QStringLiteral("10")));
     },
     "true"},
    {"buyCourseForFree from the payment sheet",
     "POST",
     "post/add_free_purchase",
     {{"coupon_code", "NEW10"}, {"pricing_plan_id", "4"}, {"item_type", "1"}, {"item_id", "12"}, {"address_id", "7"}},
     samples::envelope({"status", "message"}, {}),
     [](tk::Json) -> QCoro::Task<QString> {
         co_return tk::dartText(co_await NetworkHelper().buyCourseForFree(QStringLiteral("12"), QStringLiteral("1"),
                                                                          QStringLiteral("7"), QStringLiteral("NEW10"),
                                                                          QStringLiteral("4")));
     },
     "true"},
    {"getUserProfile",
     "GET",
     "get/get_user_dt",
     {{"userid", "41"}},
     samples::envelope({"status", "data"}, tk::Json::array({samples::userProfileJson()})),
     [](tk::Json params) -> QCoro::Task<QString> {
         co_return (co_await NetworkHelper().getUserProfile(std::move(params))).name;
     },
     "Asha"},
});

} // namespace

TEST_F(ApiTest, CatalogueEndpointsSendTheirRowsAndReadTheirReplies)
{
    expectRows(server, kRows);
}

TEST_F(ApiTest, TheCourseByIdReplyIsDecodedFromItsText)
{
    const tk::Json reply =
        samples::envelope({"message", "msg", "status", "data"}, tk::Json::array({samples::courseJson()}));
    const auto courseById = [] {
        tk::Json queries = tk::Json::object();
        queries["id"] = "12";
        return ts::runTask(NetworkHelper().getCourseById(std::move(queries)));
    };

    server.on("GET", "/api/get/course_by_id", FakeReply::text(tk::dumpJson(reply)));
    const QList<AllCourseData> courses = courseById();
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
    FlavorConfig& config = FlavorConfig::instance();
    config.baseUrl = server.url(QStringLiteral("tenant/")).toString();
    config.currentLinkedCourseId = QStringLiteral("5");
    server.on("GET", "/api/get/linked_course_list", FakeReply::json(courseList()));

    EXPECT_EQ(ts::runTask(NetworkHelper().getLinkedCourses()).size(), 1);
    const ts::RecordedRequest request = server.requests().front();
    EXPECT_EQ(request.path, "/api/get/linked_course_list");
    EXPECT_EQ(request.queryValue(u"start"), "-1");
    EXPECT_EQ(request.queryValue(u"linked_course_id"), "5");
}
