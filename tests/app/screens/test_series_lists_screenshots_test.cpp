// Pictures of the test series lists, both looks of a series' subjects and of
// the series card, a series by id and a test by id, painted on a real
// display for a person to look at. Written to the folder named by
// LINDMAR_SCREENSHOT_DIR; without it the test only paints.

#include "app/helpers/test_helper.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/tests/test_series_subject_data_model.h"
#include "app/screens/test_series/test_series_card.h"
#include "app/screens/test_series/test_series_lists.h"
#include "app/screens/test_series/test_series_subjects.h"
#include "app/storage/local_repo.h"
#include "app/ui/no_data.h"
#include "config/build_tree.h"
#include "tests/app/screens/test_series_fixture.h"

#include <QFile>
#include <QVBoxLayout>

namespace {

using ts::FakeReply;

class TestSeriesListScreenshots : public fixture::TestSeriesScreensTest {
protected:
    void SetUp() override
    {
        fixture::TestSeriesScreensTest::SetUp();
        window()->resize(480, 900);
        // The platform's own lists, pictures left out.
        for (const auto& [path, file] : {std::pair{"/api/get/test_series", "get/test_series.json"},
                                         std::pair{"/api/get/purchasedtest_series", "get/purchasedtest_series.json"},
                                         std::pair{"/api/get/test_series_live", "get/test_series_live.json"},
                                         std::pair{"/api/get/test_series_free", "get/test_series_free.json"}})
            server.on("GET", QString::fromLatin1(path), FakeReply::json(withoutLogos(platformFixture(file))));
        (void)LocalRepo().setConfiguration(ConfigurationModel::fromServerJson(fixture::configurationReply()["data"]));
    }

    static tk::Json platformFixture(const char* file)
    {
        QFile source(build_tree::sourcePath(QStringLiteral("tools/local-platform/fixtures/api/")) +
                     QString::fromLatin1(file));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        return tk::Json::parse(source.readAll().toStdString());
    }

    static tk::Json withoutLogos(tk::Json reply)
    {
        for (tk::Json& series : reply["data"])
            series["logo"] = "";
        return reply;
    }

    void push(QWidget* screen) { (void)m_navigator->push(tk::pageRoute(screen)); }

    void picture(const QString& name)
    {
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(400));
        captureWindow(name);
    }

    static TestSeriesData series()
    {
        return fixture::pricedSeries({{"title", "JEE Main 2027 — Full Mock Test Series"}});
    }

    static QList<TestSeriesSubjectDataModel> subjects()
    {
        QList<TestSeriesSubjectDataModel> list;
        for (const auto& [id, name] : {std::pair{"31", "Physics"}, std::pair{"32", "Mathematics"},
                                       std::pair{"33", "Chemistry — Organic and Inorganic"}}) {
            list.append(TestSeriesSubjectDataModel::fromJson({{"subjectid", id},
                                                              {"subject_name", name},
                                                              {"subject_logo", ""},
                                                              {"sortingparam", "1"},
                                                              {"is_paid", 0}}));
        }
        return list;
    }
};

TEST_F(TestSeriesListScreenshots, TheFourLists)
{
    push(new AllTestSeries);
    ASSERT_TRUE(shows(QStringLiteral("NEET 2027 — Chapter-wise Tests")));
    picture(QStringLiteral("test-series-all"));
    push(new MyTestSeries);
    ASSERT_TRUE(ts::waitFor([this] { return m_navigator->currentRoute()->content()->findChild<TestSeriesCard*>(); }));
    picture(QStringLiteral("test-series-my"));
    push(new LiveTestSeries(QStringLiteral("Live Test")));
    ASSERT_TRUE(shows(QStringLiteral("JEE Main 2027 — Live All-India Test")));
    picture(QStringLiteral("test-series-live"));
    push(new PreviousYear(QStringLiteral("Free Test/Quizzes")));
    ASSERT_TRUE(shows(QStringLiteral("Free Test/Quizzes")));
    picture(QStringLiteral("test-series-previous-year"));
}

TEST_F(TestSeriesListScreenshots, SubjectsInBothLooks)
{
    push(new TestSeriesSubjects({}, QStringLiteral("JEE Main 2027 — Full Mock Test Series"), series(), subjects(),
                                false));
    ASSERT_TRUE(shows(QStringLiteral("Physics")));
    picture(QStringLiteral("test-series-subjects"));
    push(new TestSeriesSubjects({}, QStringLiteral("JEE Main 2027 — Full Mock Test Series"), series(), subjects(),
                                true));
    ASSERT_TRUE(shows(QStringLiteral("Mock Tests")));
    picture(QStringLiteral("test-series-subjects-test-pass"));
}

TEST_F(TestSeriesListScreenshots, BothCardLooks)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("seriesCards"));
    auto* column = new QVBoxLayout(page);
    column->addWidget(new TestSeriesCard(QStringLiteral("JEE Main 2027 — Full Mock Test Series"), {}, "301"));
    column->addWidget(new TestSeriesCard(QStringLiteral("SSC CGL Tier I"), {}, "302", true));
    column->addWidget(new TestSeriesCard(
        QStringLiteral("SSC CGL Tier I and Tier II Complete Mock Test Series with Sectional Tests, Previous Year "
                       "Papers and All-India Rank after Every Test"),
        {}, "303", true));
    column->addStretch();
    push(page);
    picture(QStringLiteral("test-series-cards"));
}

TEST_F(TestSeriesListScreenshots, ASeriesByIdAndATestById)
{
    server.on("GET", "/api/Test_Series/test_series_by_id",
              FakeReply::json({{"status", 200}, {"message", "none"}, {"data", tk::Json::object()}}));
    push(ScreenFactories::shared().make({ScreenId::TestSeriesById, {QStringLiteral("999")}}));
    ASSERT_TRUE(ts::waitFor([this] { return m_navigator->currentRoute()->content()->findChild<NoData*>(); }));
    picture(QStringLiteral("test-series-by-id-no-data"));

    tk::Json test = fixture::timedTest(1).toJson();
    test["test_series_id"] = "301";
    test["title"] = "Course Mock Test — Algebra";
    server.on("GET", "/api/get/test_title_by_id",
              FakeReply::json({{"status", 200}, {"message", "ok"}, {"data", test}}));
    TestHelper::openTest(m_navigator, false, QStringLiteral("7001"), QString());
    ASSERT_TRUE(shows(QStringLiteral("Course Mock Test — Algebra")));
    picture(QStringLiteral("test-by-id"));
}

} // namespace
