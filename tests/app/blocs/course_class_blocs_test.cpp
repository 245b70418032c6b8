// The controllers of a course's overview faculty, demo list and timetable,
// against the loopback fake: the queries they send, their paging and their
// failures.

#include "app/blocs/course_demo/course_demo_bloc.h"
#include "app/blocs/instructors/instructors_bloc.h"
#include "app/blocs/timetable_video/timetable_video_bloc.h"
#include "app/models/configuration/configuration_model.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/blocs/states_after.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/support/wait.h"
#include "toolkit/json/json.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ts::FakeReply;

tk::Json listEnvelope(tk::Json data)
{
    return {{"status", 200}, {"msg", ""}, {"data", std::move(data)}, {"message", "ok"}, {"total", 0}};
}

tk::Json demoItems(int count, int firstId)
{
    tk::Json items = tk::Json::array();
    for (int i = 0; i < count; ++i) {
        tk::Json item = samples::contentItemJson();
        item["id"] = std::to_string(firstId + i);
        items.push_back(item);
    }
    return items;
}

QList<CourseRecordData> demoRecords(int count, int firstId)
{
    QList<CourseRecordData> records;
    for (const tk::Json& item : demoItems(count, firstId))
        records.append(CourseRecordData::fromJson(item));
    return records;
}

tk::Json liveClassJson(const char* id)
{
    return {{"id", id},
            {"Title", "Class"},
            {"live_status", "1"},
            {"livestream_links", tk::Json::array()},
            {"low_latency_enabled", false},
            {"download_links", tk::Json::array()},
            {"links", tk::Json::array()},
            {"encrypted_links", tk::Json::array()}};
}

class CourseClassBlocs : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        FlavorConfig::instance().remoteAppConfig.reset();
        signIn(QStringLiteral("token"), QStringLiteral("41"));
    }
    void TearDown() override
    {
        FlavorConfig::instance().remoteAppConfig.reset();
        ApiTest::TearDown();
    }

    [[nodiscard]] QList<ts::QueryItems> queriesTo(const QString& path) const
    {
        QList<ts::QueryItems> queries;
        for (const ts::RecordedRequest& request : server.requests())
            if (request.path == path)
                queries.append(request.query);
        return queries;
    }
};

TEST_F(CourseClassBlocs, InstructorsLoadByCourseAndReportEmptyAndFailedLists)
{
    const tk::Json instructor = {{"id", "1"}, {"name", "Dr. Rao"}, {"image", "r.png"}};
    struct Case {
        const char* name;
        FakeReply reply;
        InstructorsState last;
    };
    const std::vector<Case> cases = {
        {"a list", FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array({instructor})}}),
         InstructorsLoadedState{{InstructorDataModel::fromJson(instructor)}}},
        {"an empty list", FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array()}}),
         InstructorsNoDataState{}},
        {"a refusal", FakeReply::json({{"message", "Server is down"}}, 500),
         InstructorsErrorState{QStringLiteral("Server is down")}},
        {"an answer without its message", FakeReply::json({{"status", 200}, {"data", tk::Json::array()}}),
         InstructorsErrorState{QStringLiteral(R"("message": missing)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        server.on("GET", "/api/get/instructors", c.reply);
        InstructorsBloc bloc{NetworkHelper()};
        const auto states = ts::statesAfter(
            bloc, {LoadInstructorsEvent{.courseId = QStringLiteral("12"), .folderWiseCourse = QStringLiteral("1")}}, 2);
        ASSERT_EQ(states.size(), 2U);
        EXPECT_EQ(states[0], InstructorsState(InstructorsLoadingState{}));
        if (std::holds_alternative<InstructorsErrorState>(c.last))
            EXPECT_TRUE(std::holds_alternative<InstructorsErrorState>(states[1]));
        else
            EXPECT_EQ(states[1], c.last);
        EXPECT_EQ(queriesTo(QStringLiteral("/api/get/instructors")),
                  (QList<ts::QueryItems>{{{"course_id", "12"}, {"folder_wise_course", "1"}}}));
    }
}

TEST_F(CourseClassBlocs, DemoPagesCountWhatCameAndAFailedPageIsAskedAgain)
{
    int failuresLeft = 1;
    server.on("GET", "/api/get/course_class_freecontentv2", [&failuresLeft](const ts::RecordedRequest& request) {
        const QString start = request.query.value(0).second;
        if (start == u"0")
            return FakeReply::json(listEnvelope(demoItems(10, 100)));
        if (failuresLeft-- > 0)
            return FakeReply::json({{"message", "Try again"}}, 500);
        return FakeReply::json(listEnvelope(demoItems(3, 200)));
    });
    CourseDemoBloc bloc{NetworkHelper()};
    const LoadCourseDemoData first{.courseId = QStringLiteral("12"), .folderWiseCourse = QStringLiteral("1")};
    const QList<CourseRecordData> page = demoRecords(10, 100);
    EXPECT_EQ(ts::statesAfter(bloc, {first}, 2),
              (std::vector<CourseDemoState>{CourseDemoLoading{}, CourseDemoLoaded{page}}));
    EXPECT_TRUE(bloc.hasMorePages());

    // The next page fails: the list stays, and the next ask goes out again.
    EXPECT_EQ(ts::statesAfter(bloc, {LoadMoreCourseDemoData{}}, 2),
              (std::vector<CourseDemoState>{CourseDemoLoading{page}, CourseDemoError{page}}));
    const QList<CourseRecordData> all = page + demoRecords(3, 200);
    EXPECT_EQ(ts::statesAfter(bloc, {LoadMoreCourseDemoData{}}, 2),
              (std::vector<CourseDemoState>{CourseDemoLoading{page}, CourseDemoLoaded{all}}));
    EXPECT_FALSE(bloc.hasMorePages()) << "a page of fewer than 10 ends the list";
    bloc.add(LoadMoreCourseDemoData{});
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(50));

    QStringList starts;
    for (const ts::QueryItems& query : queriesTo(QStringLiteral("/api/get/course_class_freecontentv2")))
        starts.append(query.value(0).second);
    EXPECT_EQ(starts, (QStringList{"0", "10", "10"}));
    EXPECT_EQ(queriesTo(QStringLiteral("/api/get/course_class_freecontentv2")).front(),
              (ts::QueryItems{{"start", "0"}, {"courseid", "12"}, {"folder_wise_course", "1"}}));

    // The same course again shows the kept list without asking; another
    // course starts from its first page.
    server.clearRequests();
    EXPECT_EQ(ts::statesAfter(bloc, {first}, 2),
              (std::vector<CourseDemoState>{CourseDemoLoading{}, CourseDemoLoaded{all}}));
    EXPECT_TRUE(server.requests().isEmpty());
    (void)ts::statesAfter(bloc, {LoadCourseDemoData{.courseId = QStringLiteral("13")}}, 2);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().front().query.value(0), (std::pair<QString, QString>{"start", "0"}));
}

TEST_F(CourseClassBlocs, AnEmptyOrFailedFirstDemoPageIsAskedAgainOnTheNextOpening)
{
    for (const FakeReply& reply :
         {FakeReply::json(listEnvelope(tk::Json::array())), FakeReply::json({{"message", "Down"}}, 503)}) {
        server.clearRequests();
        server.on("GET", "/api/get/course_class_freecontentv2", reply);
        CourseDemoBloc bloc{NetworkHelper()};
        const LoadCourseDemoData open{.courseId = QStringLiteral("12")};
        const auto states = ts::statesAfter(bloc, {open}, 2);
        ASSERT_EQ(states.size(), 2U);
        EXPECT_TRUE(std::holds_alternative<CourseDemoNoData>(states[1]) ||
                    states[1] == CourseDemoState(CourseDemoError{}));
        (void)ts::statesAfter(bloc, {open}, 2);
        EXPECT_EQ(server.requests().size(), 2);
    }
}

TEST_F(CourseClassBlocs, TheTimetableAsksForFreeClassesAsTheConfigurationSays)
{
    server.on(
        "GET", "/api/get/purchasedlivecourseclassbytypev2",
        FakeReply::json(
            {{"status", 200}, {"msg", "ok"}, {"message", "ok"}, {"data", tk::Json::array({liveClassJson("7")})}}));
    struct Case {
        const char* name;
        std::optional<RemoteText> setting;
        const char* sent;
    };
    const std::vector<Case> cases = {
        {"no remote configuration", std::nullopt, "0"},
        {"a configuration without the switch", RemoteText(), "0"},
        {"free classes on", RemoteText(QStringLiteral("1")), "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        FlavorConfig::instance().remoteAppConfig.reset();
        if (c.setting) {
            ConfigurationModel configuration;
            configuration.courseRemoteConfig.SHOW_LIVE_FREE_CLASS_IN_TIMETABLE = *c.setting;
            FlavorConfig::instance().remoteAppConfig = configuration;
        }
        TimetableVideoBloc bloc{NetworkHelper()};
        EXPECT_EQ(ts::statesAfter(bloc, {LoadVideoTimetable{QStringLiteral("1")}}, 2),
                  (std::vector<TimetableVideoState>{
                      VideoTimetableLoading{}, VideoTimetableLoaded{{CourseLiveData::fromJson(liveClassJson("7"))}}}));
        EXPECT_EQ(queriesTo(QStringLiteral("/api/get/purchasedlivecourseclassbytypev2")),
                  (QList<ts::QueryItems>{
                      {{"userid", "41"}, {"type", "1"}, {"include_free_classes", QString::fromLatin1(c.sent)}}}));
    }
}

TEST_F(CourseClassBlocs, AnEmptyOrUnreadableTimetableEndsInItsState)
{
    struct Case {
        const char* name;
        FakeReply reply;
        bool empty;
    };
    const std::vector<Case> cases = {
        {"no classes",
         FakeReply::json({{"status", 200}, {"msg", "ok"}, {"message", "ok"}, {"data", tk::Json::array()}}), true},
        {"no msg", FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", tk::Json::array()}}), false},
        {"a dropped connection", FakeReply::drop(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.on("GET", "/api/get/purchasedlivecourseclassbytypev2", c.reply);
        TimetableVideoBloc bloc{NetworkHelper()};
        const auto states = ts::statesAfter(bloc, {LoadVideoTimetable{QStringLiteral("1")}}, 2);
        ASSERT_EQ(states.size(), 2U);
        if (c.empty)
            EXPECT_EQ(states[1], TimetableVideoState(VideoTimetableNoData{}));
        else
            EXPECT_TRUE(std::holds_alternative<VideoTimetableError>(states[1]));
    }
}

} // namespace
