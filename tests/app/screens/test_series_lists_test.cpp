// The test series lists, a series' subjects, a series by id, a course's tests
// tab and a test by id on the offscreen platform, against the loopback fake
// standing for the API and a store of the test's own.

#include "app/helpers/test_helper.h"
#include "app/main/route_observer.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/tests/test_series_subject_data_model.h"
#include "app/screens/courses/subject_card.h"
#include "app/screens/test_series/test_series_card.h"
#include "app/screens/test_series/test_series_lists.h"
#include "app/screens/test_series/test_series_subjects.h"
#include "app/screens/test_series/test_title_by_id_screen.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "app/ui/test_title_card.h"
#include "tests/app/screens/test_series_fixture.h"
#include "toolkit/navigation/route.h"
#include "toolkit/navigation/route_observer.h"

#include <algorithm>

namespace {

using ts::FakeReply;
namespace keys = local_repo_keys;

tk::Json seriesJson(const char* id, const char* title, tk::Json changes = tk::Json::object())
{
    tk::Json json = {{"id", id},
                     {"title", title},
                     {"testseries_slug", std::string("slug-") + id},
                     {"logo", ""},
                     {"price", "999"},
                     {"totaltesttitle", "5"},
                     {"totaltestpdf", "0"},
                     {"is_paid", "0"},
                     {"feature_1", "Full tests"},
                     {"feature_2", ""},
                     {"feature_3", nullptr}};
    json.update(changes);
    return json;
}

tk::Json listReply(tk::Json series)
{
    return {{"status", 200}, {"message", "ok"}, {"data", std::move(series)}};
}

tk::Json subjectJson(const char* id, const char* name)
{
    return {{"subjectid", id}, {"subject_name", name}, {"subject_logo", ""}, {"sortingparam", "1"}, {"is_paid", 0}};
}

// Whether `root` holds a `W`, for classes that declare no meta-object of
// their own (findChild would take any base's).
template<typename W>
bool holdsA(QWidget* root)
{
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    return std::any_of(widgets.begin(), widgets.end(), [](QWidget* widget) { return dynamic_cast<W*>(widget); });
}

QList<TestSeriesData> records(const tk::Json& series)
{
    QList<TestSeriesData> list;
    for (const tk::Json& one : series)
        list.append(TestSeriesData::fromJson(one));
    return list;
}

class TestSeriesLists : public fixture::TestSeriesScreensTest {
protected:
    void SetUp() override
    {
        fixture::TestSeriesScreensTest::SetUp();
        server.on("GET", "/api/get/test_titleV2", FakeReply::json(fixture::testLists(0).toJson()));
    }

    void open(ScreenId id, QVariantList arguments = {})
    {
        (void)m_navigator->push(tk::pageRoute(ScreenFactories::shared().make({id, std::move(arguments)})));
    }

    void serveSubjects(tk::Json subjects)
    {
        server.on("GET", "/api/get/testseries_subjects", FakeReply::json(listReply(std::move(subjects))));
    }

    [[nodiscard]] QWidget* topPage() const { return m_navigator->currentRoute()->content(); }
    [[nodiscard]] QString topName() const { return topPage()->objectName(); }
    [[nodiscard]] qsizetype requestsTo(QStringView path) const { return server.requestsTo(path).size(); }

    // The titles of the series cards the top page shows.
    [[nodiscard]] QStringList shownSeries() const
    {
        QStringList titles;
        for (TestSeriesCard* card : topPage()->findChildren<TestSeriesCard*>())
            titles.append(ts::shownTexts(card));
        return titles;
    }

    [[nodiscard]] static QStringList storedTopics(const QString& key)
    {
        return LocalRepo::readOptTextList(key).value_or(QStringList{QStringLiteral("<none>")});
    }

    void settle()
    {
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    }
};

TEST_F(TestSeriesLists, FirstRunAsksTwiceThenShowsTheSeriesForSaleAndStoresTheWholeList)
{
    const tk::Json series =
        tk::Json::array({seriesJson("1", "Priced"), seriesJson("2", "Free", {{"price", "0"}}),
                         seriesJson("3", "Negative", {{"price", "-10"}}),
                         seriesJson("4", "Special", {{"price", "-3"}, {"is_paid", "1"}}),
                         seriesJson("5", "Empty", {{"totaltesttitle", "0"}}),
                         seriesJson("6", "Pdf only", {{"totaltesttitle", "0"}, {"totaltestpdf", "2"}})});
    server.on("GET", "/api/get/test_series",
              FakeReply::json(listReply(series)).delayedBy(std::chrono::milliseconds(150)));
    open(ScreenId::TestSeriesWithTab);
    ASSERT_TRUE(ts::waitFor([this] { return topPage()->findChild<Loading*>() != nullptr; }));
    EXPECT_TRUE(ts::showsText(window(), QStringLiteral("Tests")));

    ASSERT_TRUE(ts::waitFor([this] { return shownSeries().size() == 3; }));
    EXPECT_EQ(shownSeries(), (QStringList{"Priced", "Special", "Pdf only"}));
    EXPECT_EQ(requestsTo(u"/api/get/test_series"), 2) << "once from the build, once for the empty stored list";
    EXPECT_EQ(server.requestsTo(u"/api/get/test_series").constFirst().queryValue(u"start"), QStringLiteral("-1"));
    EXPECT_TRUE(ts::waitFor([&] { return LocalRepo().getAllTestSeries() == records(series); })) << "stored unfiltered";
    const QString package = FlavorConfig::instance().packageName.value_or(QString());
    ASSERT_TRUE(ts::waitFor([&] { return storedTopics(keys::kAllTestsSlugsList).size() == 3; }));
    EXPECT_EQ(storedTopics(keys::kAllTestsSlugsList),
              (QStringList{package + "-np-slug-1", package + "-slug-4", package + "-np-slug-6"}));
}

TEST_F(TestSeriesLists, EachListShowsItsStoredSeriesThenTheServersAndKeepsTheStoredOnesWhenTheServerFails)
{
    const tk::Json stored = tk::Json::array({seriesJson("1", "Stored")});
    const tk::Json fresh = tk::Json::array(
        {seriesJson("2", "Fresh"), seriesJson("3", "Pdf only", {{"totaltesttitle", "0"}, {"totaltestpdf", "2"}}),
         seriesJson("4", "Nothing", {{"totaltesttitle", "0"}})});
    const struct {
        const char* name;
        ScreenId screen;
        QVariantList arguments;
        const char* endpoint;
        LocalRepo::Persisted (LocalRepo::*store)(const QList<TestSeriesData>&) const;
        QList<TestSeriesData> (LocalRepo::*stored)() const;
        QStringList shown;
    } cases[] = {
        {"all",
         ScreenId::AllTestSeries,
         {},
         "/api/get/test_series",
         &LocalRepo::setAllTestSeries,
         &LocalRepo::getAllTestSeries,
         {"Fresh", "Pdf only"}},
        {"live",
         ScreenId::LiveTestSeries,
         {"Live Test"},
         "/api/get/test_series_live",
         &LocalRepo::setLiveTestSeries,
         &LocalRepo::getLiveTestSeries,
         {"Fresh", "Pdf only"}},
        {"previous year",
         ScreenId::PreviousYear,
         {"Free Test/Quizzes", true, false},
         "/api/get/test_series_free",
         &LocalRepo::setPreviousYearPapers,
         &LocalRepo::getPreviousYearPapers,
         {"Fresh"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        (void)(LocalRepo().*testCase.store)(records(stored));
        server.on("GET", testCase.endpoint,
                  FakeReply::json(listReply(fresh)).delayedBy(std::chrono::milliseconds(300)));
        open(testCase.screen, testCase.arguments);
        ASSERT_TRUE(ts::waitFor([this] { return shownSeries() == QStringList{"Stored"}; }));
        ASSERT_TRUE(ts::waitFor([&] { return shownSeries() == testCase.shown; }));
        EXPECT_TRUE(ts::waitFor([&] { return (LocalRepo().*testCase.stored)() == records(fresh); }));

        server.on("GET", testCase.endpoint, FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
        m_navigator->pop();
        open(testCase.screen, testCase.arguments);
        ASSERT_TRUE(ts::waitFor([&] { return requestsTo(QString::fromLatin1(testCase.endpoint)) == 2; }));
        settle();
        EXPECT_EQ(shownSeries(), testCase.shown) << "the failure leaves the stored list";
        EXPECT_TRUE(ts::waitFor([&] { return (LocalRepo().*testCase.stored)() == records(fresh); }));
        m_navigator->pop();
    }
}

TEST_F(TestSeriesLists, MyTestsSyncTheirTopicsFromEveryLoadedListTheEmptyStoredOneIncluded)
{
    const QString package = FlavorConfig::instance().packageName.value_or(QString());
    (void)LocalRepo::writeTextList(keys::kMyTestsSlugsList, {package + "-slug-old"});
    server.on("GET", "/api/get/purchasedtest_series",
              FakeReply::json(listReply(tk::Json::array({seriesJson("7", "Owned", {{"totaltesttitle", "0"}})})))
                  .delayedBy(std::chrono::milliseconds(300)));
    (void)m_navigator->push(tk::pageRoute(new MyTestSeries));
    ASSERT_TRUE(ts::waitFor([] { return storedTopics(keys::kMyTestsSlugsList).isEmpty(); }))
        << "the empty stored list drops every topic";
    ASSERT_TRUE(ts::waitFor([&] { return storedTopics(keys::kMyTestsSlugsList) == QStringList{package + "-slug-7"}; }));
    EXPECT_TRUE(shownSeries().isEmpty()) << "a series without tests is not shown, yet gets its topic";
    EXPECT_FALSE(topPage()->findChild<NoData*>());
    EXPECT_EQ(server.requestsTo(u"/api/get/purchasedtest_series").constLast().queryValue(u"userid"),
              LocalRepo().getUserId());
}

TEST_F(TestSeriesLists, NoLiveSeriesShowTheEmptyPanelAndUnreadableSeriesAreLeftOut)
{
    server.on("GET", "/api/get/test_series_live", FakeReply::json(listReply(tk::Json::array())));
    open(ScreenId::LiveTestSeries, {"Live Test"});
    ASSERT_TRUE(ts::waitFor([this] { return topPage()->findChild<NoData*>() != nullptr; }));
    m_navigator->pop();

    server.on(
        "GET", "/api/get/test_series",
        FakeReply::json(listReply(tk::Json::array(
            {seriesJson("1", "Readable"), seriesJson("2", "Decimal price", {{"price", "499.5"}}),
             seriesJson("3", "Number id", {{"id", 3}}), seriesJson("4", "No count", {{"totaltesttitle", nullptr}}),
             seriesJson("5", "Null logo", {{"logo", nullptr}}), seriesJson("6", "Number price", {{"price", 250}})}))));
    open(ScreenId::AllTestSeries);
    ASSERT_TRUE(ts::waitFor([this] { return !shownSeries().isEmpty(); }));
    EXPECT_EQ(shownSeries(), (QStringList{"Readable", "Number price"}));
}

// What a tap on a series card opens, by the answer to its subjects request.
TEST_F(TestSeriesLists, ATapOpensTheTestsOfTheOneSubjectTheSubjectsOfSeveralOrAllTestsWithoutSubjects)
{
    server.on("GET", "/api/get/test_series", FakeReply::json(listReply(tk::Json::array({seriesJson("301", "Mocks")}))));
    const struct {
        const char* name;
        FakeReply subjects;
        const char* opened;
        const char* testsSubject;
    } cases[] = {
        {"one subject", FakeReply::json(listReply(tk::Json::array({subjectJson("31", "Physics")}))), "MainTestTitle",
         "31"},
        {"three subjects",
         FakeReply::json(listReply(tk::Json::array(
             {subjectJson("31", "Physics"), subjectJson("32", "Maths"), subjectJson("33", "Chemistry")}))),
         "TestSeriesSubjects", nullptr},
        {"none", FakeReply::json(listReply(tk::Json::array())), "MainTestTitle", "-1"},
        {"failed", FakeReply::json({{"status", 500}, {"message", "down"}}, 500), "MainTestTitle", "-1"},
    };
    (void)LocalRepo().setConfiguration(ConfigurationModel::fromServerJson(fixture::configurationReply()["data"]));
    FlavorConfig::instance().remoteAppConfig.reset();
    open(ScreenId::AllTestSeries);
    ASSERT_TRUE(ts::waitFor([this] { return shownSeries() == QStringList{"Mocks"}; }));
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("GET", "/api/get/testseries_subjects", testCase.subjects.delayedBy(std::chrono::milliseconds(100)));
        const qsizetype testsAsked = requestsTo(u"/api/get/test_titleV2");
        ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Mocks")));
        ASSERT_TRUE(ts::showsText(window(), QStringLiteral("Please wait...")));
        ASSERT_TRUE(ts::waitFor([&] { return topName() == QString::fromLatin1(testCase.opened); }));
        EXPECT_EQ(routeNames(), (QStringList{"", "AllTestSeries", testCase.opened})) << "the loader is closed first";
        EXPECT_EQ(server.requestsTo(u"/api/get/testseries_subjects").constLast().queryValue(u"testseries_id"),
                  QStringLiteral("301"));
        if (testCase.testsSubject) {
            ASSERT_TRUE(ts::waitFor([&] { return requestsTo(u"/api/get/test_titleV2") == testsAsked + 1; }));
            EXPECT_EQ(server.requestsTo(u"/api/get/test_titleV2").constLast().queryValue(u"subject_id"),
                      QString::fromLatin1(testCase.testsSubject));
        } else {
            EXPECT_EQ(topPage()->findChildren<SubjectCard*>().size(), 3);
        }
        m_navigator->pop();
    }
}

TEST_F(TestSeriesLists, OnlyTheListWhoseCardWasTappedOpensTheSeries)
{
    server.on("GET", "/api/get/test_series", FakeReply::json(listReply(tk::Json::array({seriesJson("301", "Mocks")}))));
    server.on("GET", "/api/get/test_series_live",
              FakeReply::json(listReply(tk::Json::array({seriesJson("304", "Live mocks")}))));
    serveSubjects(tk::Json::array({subjectJson("41", "Biology")}));
    open(ScreenId::AllTestSeries);
    ASSERT_TRUE(ts::waitFor([this] { return shownSeries() == QStringList{"Mocks"}; }));
    open(ScreenId::LiveTestSeries, {"Live Test"});
    ASSERT_TRUE(ts::waitFor([this] { return shownSeries() == QStringList{"Live mocks"}; }));

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Live mocks")));
    ASSERT_TRUE(ts::waitFor([this] { return topName() == u"MainTestTitle"; }));
    settle();
    EXPECT_EQ(routeNames(), (QStringList{"", "AllTestSeries", "LiveTestSeries", "MainTestTitle"}));
}

TEST_F(TestSeriesLists, ASeriesByIdGivesItsPlaceToWhatItOpensOrShowsWhyItCannot)
{
    const tk::Json found = {{"status", 200}, {"message", "ok"}, {"data", seriesJson("301", "Mocks")}};
    const struct {
        const char* name;
        FakeReply series;
        tk::Json subjects;
        QStringList routes;
        QString shown;
    } cases[] = {
        {"unknown",
         FakeReply::json({{"status", 200}, {"message", "none"}, {"data", tk::Json::object()}}),
         {},
         {"", "TestSeriesById"},
         "No Data"},
        {"no subjects", FakeReply::json(found), tk::Json::array(), {"", "TestSeriesById"}, "No Data"},
        {"failed",
         FakeReply::json({{"status", 500}, {"message", "Series down"}}, 500),
         {},
         {"", "TestSeriesById"},
         "Series down"},
        {"one subject",
         FakeReply::json(found),
         tk::Json::array({subjectJson("31", "Physics")}),
         {"", "MainTestTitle"},
         {}},
        {"two subjects",
         FakeReply::json(found),
         tk::Json::array({subjectJson("31", "Physics"), subjectJson("32", "Maths")}),
         {"", "TestSeriesSubjects"},
         {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server.on("GET", "/api/Test_Series/test_series_by_id", testCase.series);
        serveSubjects(testCase.subjects);
        open(ScreenId::TestSeriesById, {"301"});
        ASSERT_TRUE(ts::waitFor([&] { return routeNames() == testCase.routes; }));
        if (testCase.shown == u"No Data")
            EXPECT_TRUE(ts::waitFor([this] { return topPage()->findChild<NoData*>() != nullptr; }));
        else if (!testCase.shown.isEmpty())
            EXPECT_TRUE(shows(testCase.shown));
        EXPECT_EQ(server.requestsTo(u"/api/Test_Series/test_series_by_id").constLast().queryValue(u"id"), "301");
        m_navigator->pop();
        ASSERT_EQ(routeNames(), QStringList{""}) << "back returns to where the id came from";
    }
}

TEST_F(TestSeriesLists, TheCourseTabAsksByCourseKindAndListsEverySeriesItGets)
{
    server.on("GET", "/api/get/test_seriesbycourseid",
              FakeReply::json(listReply(tk::Json::array(
                  {seriesJson("301", "Course mocks"), seriesJson("302", "No tests yet", {{"totaltesttitle", "0"}})}))));
    serveSubjects(tk::Json::array({subjectJson("31", "Physics"), subjectJson("32", "Maths")}));
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder course" : "classic course");
        open(ScreenId::CourseTestSeries, {"101", QVariant(), folder});
        ASSERT_TRUE(ts::waitFor([this] { return shownSeries().size() == 2; }));
        const ts::RecordedRequest asked = server.requestsTo(u"/api/get/test_seriesbycourseid").constLast();
        EXPECT_EQ(asked.queryValue(u"courseid"), "101");
        EXPECT_EQ(asked.queryValue(u"start"), "-1");
        EXPECT_EQ(asked.queryValue(u"folder_wise_course"), folder ? "1" : "0");
        EXPECT_EQ(asked.queryValue(u"userid"), LocalRepo().getUserId());
        m_navigator->pop();
    }

    open(ScreenId::CourseTestSeries, {"101", QVariant(), false});
    ASSERT_TRUE(ts::waitFor([this] { return shownSeries().size() == 2; }));
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Course mocks")));
    ASSERT_TRUE(ts::waitFor([this] { return topName() == u"TestSeriesSubjects"; }));
    EXPECT_EQ(routeNames(), (QStringList{"", "CourseTestSeries", "TestSeriesSubjects"})) << "no loader";
}

TEST_F(TestSeriesLists, TheSubjectsWaitForTheConfigurationWhichMayHideTheUncategorisedSubject)
{
    const QList<TestSeriesSubjectDataModel> subjects{TestSeriesSubjectDataModel::fromJson(subjectJson("-1", "Other")),
                                                     TestSeriesSubjectDataModel::fromJson(subjectJson("12", "Physics")),
                                                     TestSeriesSubjectDataModel::fromJson(subjectJson("13", "Maths"))};
    const auto openSubjects = [&] {
        (void)m_navigator->push(tk::pageRoute(new TestSeriesSubjects(
            {}, QStringLiteral("Mocks"), TestSeriesData::fromJson(seriesJson("301", "Mocks")), subjects, false)));
    };
    openSubjects();
    ASSERT_TRUE(ts::waitFor([this] { return topPage()->findChild<Loading*>() != nullptr; })) << "no configuration";
    m_navigator->pop();

    const struct {
        const char* switchValue;
        qsizetype tiles;
    } cases[] = {{"0", 2}, {"1", 3}, {"", 3}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.switchValue);
        tk::Json data = fixture::configurationReply()["data"];
        data["test"]["SHOW_UNCATEGORIZED_SUBJECT"] = testCase.switchValue;
        (void)LocalRepo().setConfiguration(ConfigurationModel::fromServerJson(data));
        FlavorConfig::instance().remoteAppConfig.reset();
        openSubjects();
        ASSERT_TRUE(ts::waitFor([&] { return topPage()->findChildren<SubjectCard*>().size() == testCase.tiles; }));
        m_navigator->pop();
    }

    ASSERT_TRUE(ts::waitFor([this] { return routeNames() == QStringList{""}; }));
    openSubjects();
    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Maths")));
    ASSERT_TRUE(ts::waitFor([this] { return topName() == u"MainTestTitle"; }));
    ASSERT_TRUE(ts::waitFor([this] { return requestsTo(u"/api/get/test_titleV2") == 1; }));
    EXPECT_EQ(server.requestsTo(u"/api/get/test_titleV2").constLast().queryValue(u"subject_id"), "13");
}

TEST_F(TestSeriesLists, ATestByIdIsFetchedAgainWhenThePageOverItCloses)
{
    tk::Json test = fixture::timedTest(1).toJson();
    test["test_series_id"] = "301";
    test["free_flag"] = "0";
    // Not yet open to attempts, so the start gate answers before it needs the network.
    test["attempt_enabled"] = "0";
    server.on("GET", "/api/get/test_title_by_id",
              FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", test}}));
    // As the root has it, so pages hear when they are on top again.
    m_navigator->addObserver(&routeObserver());
    TestHelper::openTest(m_navigator, true, QStringLiteral("7001"), QStringLiteral("thumb.png"));
    ASSERT_TRUE(ts::waitFor([this] { return holdsA<TestTitleCard>(topPage()); }));
    const ts::RecordedRequest asked = server.requestsTo(u"/api/get/test_title_by_id").constFirst();
    EXPECT_EQ(asked.queryValue(u"id"), "7001");
    EXPECT_EQ(asked.queryValue(u"start"), "-1");
    EXPECT_EQ(asked.queryValue(u"userid"), LocalRepo().getUserId());

    ASSERT_TRUE(ts::clickText(window(), QStringLiteral("Attempt")));
    ASSERT_TRUE(ts::waitFor([this] { return ts::showsText(window(), TestHelper::kNotStartedMessage); }))
        << "bought: not locked";
    // A page over it, as the exam will be.
    (void)m_navigator->push(tk::pageRoute(new QWidget));
    server.on("GET", "/api/get/test_title_by_id", FakeReply::json({{"status", 500}, {"message", "down"}}, 500));
    m_navigator->pop();
    ASSERT_TRUE(ts::waitFor([this] { return requestsTo(u"/api/get/test_title_by_id") == 2; }));
    ASSERT_TRUE(ts::waitFor([this] { return topPage()->findChild<Offline*>() != nullptr; }));
    EXPECT_FALSE(ts::showsText(window(), QStringLiteral("down")));
}

TEST_F(TestSeriesLists, AMissingTestSaysWhatTheServerSaidNotUhOh)
{
    // As the platform answers for a test it no longer offers.
    server.on("GET", "/api/get/test_title_by_id",
              FakeReply::json({{"status", 200}, {"message", "Test not found"}, {"data", nullptr}}));
    TestHelper::openTest(m_navigator, true, QStringLiteral("7999"), QStringLiteral("thumb.png"));
    ASSERT_TRUE(ts::waitFor([this] { return ts::showsText(window(), QStringLiteral("Test not found")); }));
    EXPECT_EQ(topPage()->findChild<Offline*>(), nullptr) << "a known refusal is not \"Uh Oh!\"";
}

} // namespace
