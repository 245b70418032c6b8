#include "app/blocs/courses/paid_courses/paid_courses_bloc.h"

#include "app/config/flavor_config.h"
#include "app/models/configuration/configuration_model.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/support/uncaught_errors.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

void PrintTo(const CourseError& state, std::ostream* out)
{
    *out << "CourseError \"" << state.message.toStdString() << '"';
}

void PrintTo(const MyCoursesLoaded& state, std::ostream* out)
{
    *out << "MyCoursesLoaded {";
    for (const MyCourseData& course : state.courses)
        *out << ' ' << course.id.dump();
    *out << " } expiry " << state.expiryDateEnabled.toStdString();
}

void PrintTo(const AllCoursesLoaded& state, std::ostream* out)
{
    *out << "AllCoursesLoaded {";
    for (const AllCourseData& course : state.courses)
        *out << ' ' << course.id.dump();
    *out << " }";
}

namespace {

using ts::FakeReply;
// ApiTest with no remote configuration before and after each test.
class PaidCoursesBlocTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        FlavorConfig::instance().remoteAppConfig.reset();
    }
    void TearDown() override
    {
        FlavorConfig::instance().remoteAppConfig.reset();
        ApiTest::TearDown();
    }
};
using PaidCoursesStates = std::vector<PaidCoursesState>;

AllCourseData paidCourse(const char* id)
{
    tk::Json json = samples::courseJson();
    json["id"] = id;
    return AllCourseData::fromJson(json);
}

MyCourseData paidMyCourse(const char* id)
{
    tk::Json json = samples::myCourseJson();
    json["id"] = id;
    return MyCourseData::fromJson(json);
}

tk::Json paidCourseListReply(const QList<AllCourseData>& courses)
{
    tk::Json data = tk::Json::array();
    for (const AllCourseData& each : courses)
        data.push_back(each.toJson());
    return {{"message", "Courses"}, {"status", 200}, {"data", data}};
}

tk::Json paidMyCourseReply(const QList<MyCourseData>& courses)
{
    tk::Json data = tk::Json::array();
    for (const MyCourseData& each : courses)
        data.push_back(each.toJson());
    return {{"status", 200}, {"message", "Courses"}, {"data", data}};
}

tk::Json paidSubCategoryReply(tk::Json data)
{
    return {{"status", 200}, {"msg", ""}, {"data", std::move(data)}, {"message", "ok"}};
}

// Sends `events` back to back and waits until `count` states have come.
PaidCoursesStates paidCoursesStatesAfter(PaidCoursesBloc& bloc, const std::vector<PaidCoursesEvent>& events,
                                         std::size_t count)
{
    const tk::BlocRecorder<PaidCoursesState> recorder(bloc);
    for (const PaidCoursesEvent& event : events)
        bloc.add(event);
    (void)ts::waitFor([&recorder, count] { return recorder.states().size() >= count; });
    // Anything more would come now, after what the screen waits for.
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(50));
    return recorder.states();
}

struct PaidCoursesRequestCase {
    const char* name;
    PaidCoursesEvent event;
    const char* path;
    FakeReply reply;
    ts::QueryItems sent;
    PaidCoursesStates states;
};

TEST_F(PaidCoursesBlocTest, EachFetchEndsInItsOutcomeOrInCourseError)
{
    signIn(QStringLiteral("token"), QStringLiteral("41"));
    const QList<AllCourseData> courses = {paidCourse("12"), paidCourse("13")};
    const QList<MyCourseData> myCourses = {paidMyCourse("77")};
    tk::Json badCourses = paidCourseListReply(courses);
    badCourses["data"][1]["currency"] = 3;
    tk::Json badMyCourses = paidMyCourseReply({paidMyCourse("77"), paidMyCourse("78")});
    badMyCourses["data"][1]["installment_price"] = "499";
    const tk::Json subCategories =
        tk::parseJson(QStringLiteral(R"([{"sub_exam_category":"Tier 1","sortingparam":"1"}])"));
    const QList<CourseSubCategoryDataModel> parsedSubCategories = {
        CourseSubCategoryDataModel{.subExamCategory = QStringLiteral("Tier 1"), .sortingparam = QStringLiteral("1")}};
    const QByteArray courseByIdText =
        tk::dumpJson({{"message", "ok"}, {"msg", ""}, {"status", 200}, {"data", {courses.front().toJson()}}});
    const auto error = [](const char* text) -> PaidCoursesState {
        return CourseError{.message = QString::fromUtf8(text)};
    };

    const std::vector<PaidCoursesRequestCase> cases = {
        {"my courses",
         LoadMyCourses{},
         "/api/get/mycoursev2",
         FakeReply::json(paidMyCourseReply(myCourses)),
         {{"userid", "41"}, {"type", "all"}},
         {MyCoursesLoading{}, MyCoursesLoaded{.courses = myCourses, .expiryDateEnabled = QStringLiteral("0")}}},
        {"no purchased course",
         LoadMyCourses{},
         "/api/get/mycoursev2",
         FakeReply::json(paidMyCourseReply({})),
         {{"userid", "41"}, {"type", "all"}},
         {MyCoursesLoading{}, NoCourses{}}},
        {"purchased courses without a list",
         LoadMyCourses{},
         "/api/get/mycoursev2",
         FakeReply::json({{"status", 200}, {"message", "none"}}),
         {{"userid", "41"}, {"type", "all"}},
         {MyCoursesLoading{}, error(R"("data": expected a list, got null)")}},
        {"a purchased course with a text instalment price",
         LoadMyCourses{},
         "/api/get/mycoursev2",
         FakeReply::json(badMyCourses),
         {{"userid", "41"}, {"type", "all"}},
         {MyCoursesLoading{}, error(R"("data[1].installment_price": expected a number, got a string)")}},
        {"purchased courses refused",
         LoadMyCourses{},
         "/api/get/mycoursev2",
         FakeReply::json({{"status", 500}, {"message", "Server is down"}}, 500),
         {{"userid", "41"}, {"type", "all"}},
         {MyCoursesLoading{}, error("Server is down")}},
        {"all courses, no query",
         LoadAllCourses{},
         "/api/get/courselist",
         FakeReply::json(paidCourseListReply(courses)),
         {},
         {AllCoursesLoading{}, AllCoursesLoaded{.courses = courses}}},
        {"one category: narrowed, so never stored as the catalogue",
         LoadAllCourses{.query = {{"exam_name", "SSC"}}},
         "/api/get/courselist",
         FakeReply::json(paidCourseListReply(courses)),
         {{"exam_name", "SSC"}},
         {AllCoursesLoading{}, AllCoursesLoaded{.courses = courses, .narrowed = true}}},
        {"one category, empty",
         LoadAllCourses{.query = {{"exam_name", "SSC"}}},
         "/api/get/courselist",
         FakeReply::json(paidCourseListReply({})),
         {{"exam_name", "SSC"}},
         {AllCoursesLoading{}, NoCourses{}}},
        {"course list with a null list",
         LoadAllCourses{},
         "/api/get/courselist",
         FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", nullptr}}),
         {},
         {AllCoursesLoading{}, error(R"("data": expected a list, got null)")}},
        {"course list with one bad course",
         LoadAllCourses{},
         "/api/get/courselist",
         FakeReply::json(badCourses),
         {},
         {AllCoursesLoading{}, error(R"("data[1].currency": expected a string, got an integer)")}},
        {"course list answered 201",
         LoadAllCourses{},
         "/api/get/courselist",
         FakeReply::json(paidCourseListReply(courses), 201),
         {},
         {AllCoursesLoading{}, error(" Created")}},
        {"sub-categories",
         LoadSubCategories{.exam = QStringLiteral("SSC")},
         "/api/get/coursesubcategories_by_exam",
         FakeReply::json(paidSubCategoryReply(subCategories)),
         {{"exam", "SSC"}},
         {CoursesLoading{}, SubCategoriesLoaded{.subCategories = parsedSubCategories}}},
        {"no sub-category",
         LoadSubCategories{.exam = QStringLiteral("SSC")},
         "/api/get/coursesubcategories_by_exam",
         FakeReply::json(paidSubCategoryReply(tk::Json::array())),
         {{"exam", "SSC"}},
         {CoursesLoading{}, NoSubCategories{}}},
        {"exam filter",
         LoadTobrinetFilterCourses{.query = {{"exam", "7"}}},
         "/api/get/coursesubcategories_by_exam",
         FakeReply::json(paidSubCategoryReply(subCategories)),
         {{"exam", "7"}},
         {CoursesLoading{}, SubCategoriesLoaded{.subCategories = parsedSubCategories}}},
        {"course by id, sent as text",
         LoadCourseById{.id = QStringLiteral("12")},
         "/api/get/course_by_id",
         FakeReply::text(courseByIdText),
         {{"id", "12"}},
         {CoursesLoading{}, CourseByIdLoaded{.courses = {courses.front()}}}},
        {"course by id the server does not know",
         LoadCourseById{.id = QStringLiteral("99")},
         "/api/get/course_by_id",
         FakeReply::text(R"({"message":"ok","msg":"","status":200,"data":[]})"),
         {{"id", "99"}},
         {CoursesLoading{}, CourseByIdLoaded{}}},
    };
    for (const PaidCoursesRequestCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.clearRequests();
        server.on("GET", QString::fromUtf8(testCase.path), testCase.reply);
        PaidCoursesBloc bloc{NetworkHelper()};
        EXPECT_EQ(paidCoursesStatesAfter(bloc, std::vector<PaidCoursesEvent>{testCase.event}, testCase.states.size()),
                  testCase.states);
        ASSERT_EQ(server.requestCount(), 1);
        EXPECT_EQ(server.requests().front().path, QString::fromUtf8(testCase.path));
        EXPECT_EQ(server.requests().front().query, testCase.sent);
    }
}

TEST_F(PaidCoursesBlocTest, PurchasedCoursesGoOutWithAnEmptyUserIdWhenNobodyIsStored)
{
    server.on("GET", QStringLiteral("/api/get/mycoursev2"), FakeReply::json(paidMyCourseReply({})));
    PaidCoursesBloc bloc{NetworkHelper()};
    EXPECT_EQ(paidCoursesStatesAfter(bloc, {LoadMyCourses{}}, 2), (PaidCoursesStates{MyCoursesLoading{}, NoCourses{}}));
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.requests().front().query, (ts::QueryItems{{"userid", ""}, {"type", "all"}}));
}

TEST_F(PaidCoursesBlocTest, TheExpirySwitchIsTheConfiguredCourseValueOrZero)
{
    const QList<MyCourseData> stored = {paidMyCourse("77")};
    (void)LocalRepo().setMyCourses(stored);
    server.on("GET", QStringLiteral("/api/get/mycoursev2"), FakeReply::json(paidMyCourseReply(stored)));
    const struct {
        const char* name;
        std::optional<ConfigurationModel> configuration;
        QString expected;
    } cases[] = {
        {"no configuration", std::nullopt, QStringLiteral("0")},
        {"configuration without the value", ConfigurationModel{}, QStringLiteral("0")},
        {"expiry dates on",
         [] {
             ConfigurationModel configuration;
             configuration.courseRemoteConfig.EXPIRY_DATE_ENABLED = QStringLiteral("1");
             return std::optional(configuration);
         }(),
         QStringLiteral("1")},
    };
    for (const auto& [name, configuration, expected] : cases) {
        SCOPED_TRACE(name);
        FlavorConfig::instance().remoteAppConfig = configuration;
        const PaidCoursesState loaded = MyCoursesLoaded{.courses = stored, .expiryDateEnabled = expected};
        for (const PaidCoursesEvent& event :
             {PaidCoursesEvent(LoadMyCoursesCache{}), PaidCoursesEvent(LoadMyCourses{})}) {
            PaidCoursesBloc bloc{NetworkHelper()};
            EXPECT_EQ(paidCoursesStatesAfter(bloc, {event}, 2), (PaidCoursesStates{MyCoursesLoading{}, loaded}));
        }
    }
}

TEST_F(PaidCoursesBlocTest, TheStoredListComesFirstAndTheFetchedOneReplacesIt)
{
    const QList<AllCourseData> stored = {paidCourse("12")};
    const QList<AllCourseData> fetched = {paidCourse("12"), paidCourse("13")};
    (void)LocalRepo().setAllCourses(stored);
    server.on("GET", QStringLiteral("/api/get/courselist"),
              FakeReply::json(paidCourseListReply(fetched)).delayedBy(std::chrono::milliseconds(20)));
    const QList<MyCourseData> myCourses = {paidMyCourse("77")};
    server.on("GET", QStringLiteral("/api/get/mycoursev2"),
              FakeReply::json(paidMyCourseReply(myCourses)).delayedBy(std::chrono::milliseconds(20)));

    PaidCoursesBloc bloc{NetworkHelper()};
    // The second loading state equals the first and is dropped.
    EXPECT_EQ(paidCoursesStatesAfter(bloc, {LoadAllCoursesCache{}, LoadAllCourses{}}, 3),
              (PaidCoursesStates{AllCoursesLoading{}, AllCoursesLoaded{.courses = stored},
                                 AllCoursesLoaded{.courses = fetched}}));
    // An empty store still paints an empty list before the fetched one.
    EXPECT_EQ(paidCoursesStatesAfter(bloc, {LoadMyCoursesCache{}, LoadMyCourses{}}, 3),
              (PaidCoursesStates{MyCoursesLoading{}, MyCoursesLoaded{.expiryDateEnabled = QStringLiteral("0")},
                                 MyCoursesLoaded{.courses = myCourses, .expiryDateEnabled = QStringLiteral("0")}}));
}

TEST_F(PaidCoursesBlocTest, AStoreThatDoesNotReadIsReportedAndTheFetchReplacesItsLoadingState)
{
    tk::Json stored = tk::Json::array({paidCourse("12").toJson(), paidCourse("13").toJson()});
    stored[1]["contents"][0].erase("livestream_links");
    (void)LocalRepo::writeText(local_repo_keys::kAllCourses, QString::fromUtf8(tk::dumpJson(stored)));
    const QList<AllCourseData> fetched = {paidCourse("14")};
    server.on("GET", QStringLiteral("/api/get/courselist"),
              FakeReply::json(paidCourseListReply(fetched)).delayedBy(std::chrono::milliseconds(20)));

    const ts::UncaughtErrors uncaught;
    PaidCoursesBloc bloc{NetworkHelper()};
    EXPECT_EQ(paidCoursesStatesAfter(bloc, {LoadAllCoursesCache{}}, 1), (PaidCoursesStates{AllCoursesLoading{}}));
    // The read comes a turn after the loading state; a busy machine may take
    // longer than the states' settling time for it.
    (void)ts::waitFor([&uncaught] { return uncaught.count() > 0; });
    ASSERT_EQ(uncaught.count(), 1);
    EXPECT_EQ(uncaught.messages().front(), R"("[1].contents[0].livestream_links": missing (expected a list))");

    EXPECT_EQ(paidCoursesStatesAfter(bloc, {LoadAllCoursesCache{}, LoadAllCourses{}}, 1),
              (PaidCoursesStates{AllCoursesLoaded{.courses = fetched}}));
    EXPECT_EQ(uncaught.count(), 2);
}

TEST_F(PaidCoursesBlocTest, ACourseRecordIsShownAtOnceWithoutARequest)
{
    PaidCoursesBloc bloc{NetworkHelper()};
    const tk::BlocRecorder<PaidCoursesState> recorder(bloc);
    bloc.add(LoadCourseByModel{.course = paidCourse("12")});
    EXPECT_EQ(recorder.states(), (PaidCoursesStates{CourseByIdLoaded{.courses = {paidCourse("12")}}}));
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(PaidCoursesBlocTest, StaysUsableAfterAnError)
{
    server.on("GET", QStringLiteral("/api/get/courselist"), FakeReply::drop());
    PaidCoursesBloc bloc{NetworkHelper()};
    const PaidCoursesStates failed = paidCoursesStatesAfter(bloc, {LoadAllCourses{}}, 2);
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<CourseError>(failed.back()));

    server.on("GET", QStringLiteral("/api/get/courselist"), FakeReply::json(paidCourseListReply({paidCourse("12")})));
    EXPECT_EQ(paidCoursesStatesAfter(bloc, {LoadAllCourses{}}, 2),
              (PaidCoursesStates{AllCoursesLoading{}, AllCoursesLoaded{.courses = {paidCourse("12")}}}));
}

} // namespace
