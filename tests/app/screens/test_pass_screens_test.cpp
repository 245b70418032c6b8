// The test-pass catalogue, its series panel and the test-pass attempts on the
// offscreen platform, and where the app's requests go as the test-pass area
// is entered and left.

#include "app/api/network_helper.h"
#include "app/models/tests/test_series_subject_data_model.h"
#include "app/screens/test_pass/test_pass_categories_card.h"
#include "app/screens/test_series/main_test_title.h"
#include "app/screens/test_series/test_series_card.h"
#include "app/screens/test_series/test_series_subjects.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/ui/loading.h"
#include "app/ui/no_data.h"
#include "app/ui/offline_text.h"
#include "app/ui/test_title_card.h"
#include "tests/app/screens/test_pass_fixture.h"
#include "tests/support/run_task.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <exception>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

class TestPassScreens : public fixture::TestPassScreensTest {
protected:
    // TestTitleCard declares no meta-object of its own: findChildren would
    // take any widget.
    [[nodiscard]] qsizetype testCards() const
    {
        const QList<QWidget*> widgets = topPage()->findChildren<QWidget*>();
        return std::count_if(widgets.begin(), widgets.end(),
                             [](QWidget* widget) { return dynamic_cast<TestTitleCard*>(widget) != nullptr; });
    }

    [[nodiscard]] QList<TestPassCategoriesCard*> categoryCards() const
    {
        return topPage()->findChildren<TestPassCategoriesCard*>();
    }

    [[nodiscard]] int selectedCategory() const
    {
        const QList<TestPassCategoriesCard*> cards = categoryCards();
        const auto selected = std::find_if(cards.begin(), cards.end(), [](auto* card) { return card->isSelected(); });
        return selected == cards.end() ? -1 : int(selected - cards.begin());
    }

    // The titles of the series cards shown on the top page.
    [[nodiscard]] QStringList shownSeries() const
    {
        QStringList titles;
        for (TestSeriesCard* card : topPage()->findChildren<TestSeriesCard*>())
            if (card->isVisibleTo(window()))
                titles.append(ts::shownTexts(card));
        return titles;
    }

    [[nodiscard]] bool showsSeries(const QStringList& titles) const
    {
        return ts::waitFor([&] { return shownSeries() == titles; });
    }

    [[nodiscard]] std::optional<QString> lastSeriesQuery(QStringView name) const
    {
        const QList<ts::RecordedRequest> asked = server.requestsTo(u"/testpass/get/test_series");
        return asked.isEmpty() ? std::nullopt : asked.back().queryValue(name);
    }

    void type(const QString& text)
    {
        auto* field = topPage()->findChild<QLineEdit*>(QStringLiteral("testPassSearchField"));
        ASSERT_TRUE(field);
        field->setText(text);
    }

    void tapSeries(const QString& title) { ASSERT_TRUE(ts::clickText(topPage(), title)); }

    // The root and client_api_url of an ordinary request the app makes now.
    [[nodiscard]] std::pair<QString, QString> nextAppRequest()
    {
        const qsizetype before = server.requestCount();
        server.on("GET", "/api/get/testseries_subjects", FakeReply::json(fixture::statusReply(tk::Json::array())));
        try {
            (void)ts::runTask(NetworkHelper().getTestSeriesSubjects({{"testseries_id", "1"}}));
        } catch (const std::exception&) {
            // Only where it went matters.
        }
        const ts::RecordedRequest sent = server.requests().at(before);
        return {sent.path.section(u'/', 1, 1), sent.queryValue(u"client_api_url").value_or(QStringLiteral("<none>"))};
    }
};

TEST_F(TestPassScreens, EachCategoryListSelectsItsFirstCategoryAndATapShowsAnothersSeries)
{
    openCatalogue();
    ASSERT_TRUE(shows(QStringLiteral("Exam Categories")));
    ASSERT_EQ(categoryCards().size(), 2);
    EXPECT_EQ(selectedCategory(), 0);
    EXPECT_TRUE(ts::showsText(topPage(), QStringLiteral("12 Series")));
    ASSERT_TRUE(showsSeries({QStringLiteral("Exam 1 Mocks"), QStringLiteral("Exam 1 Drills")}));
    EXPECT_EQ(lastSeriesQuery(u"start"), QStringLiteral("-1"));
    EXPECT_FALSE(lastSeriesQuery(u"search"));

    QTest::mouseClick(categoryCards().at(1), Qt::LeftButton);
    ASSERT_TRUE(showsSeries({QStringLiteral("Exam 2 Mocks"), QStringLiteral("Exam 2 Drills")}));
    EXPECT_EQ(selectedCategory(), 1);
    EXPECT_EQ(lastSeriesQuery(u"exam_id"), QStringLiteral("2"));

    // Two letters change nothing; a third, rested, shows its search alone.
    type(QStringLiteral("ph"));
    clock.advance(800ms);
    EXPECT_EQ(categoryCards().size(), 2);
    type(QStringLiteral("phy"));
    clock.advance(700ms);
    ASSERT_TRUE(showsSeries({QStringLiteral("Found phy Mocks"), QStringLiteral("Found phy Drills")}));
    EXPECT_TRUE(categoryCards().isEmpty());
    EXPECT_FALSE(ts::showsText(topPage(), QStringLiteral("Exam Categories")));
    EXPECT_FALSE(lastSeriesQuery(u"exam_id"));

    // Cleared, the categories come back with the first one selected.
    type(QString());
    ASSERT_TRUE(ts::waitFor([&] { return categoryCards().size() == 2; }));
    EXPECT_EQ(selectedCategory(), 0);
    ASSERT_TRUE(showsSeries({QStringLiteral("Exam 1 Mocks"), QStringLiteral("Exam 1 Drills")}));
}

TEST_F(TestPassScreens, ThePanelListsOnlySeriesForSaleWithTestsAndKeepsTheirTopics)
{
    server.on("GET", "/testpass/get/test_series",
              FakeReply::json(fixture::statusReply(tk::Json::array({
                  fixture::testPassSeries("1", "Priced"),
                  fixture::testPassSeries("2", "Free", {{"price", "0"}}),
                  fixture::testPassSeries("3", "Negative", {{"price", "-10"}}),
                  fixture::testPassSeries("4", "Special", {{"price", "-3"}, {"is_paid", "0"}}),
                  fixture::testPassSeries("5", "Empty", {{"totaltesttitle", "0"}}),
                  fixture::testPassSeries("6", "Papers only", {{"totaltesttitle", "0"}, {"totaltestpdf", "2"}}),
              }))));
    openCatalogue();
    ASSERT_TRUE(showsSeries({QStringLiteral("Priced"), QStringLiteral("Special"), QStringLiteral("Papers only")}));
    ASSERT_TRUE(
        ts::waitFor([] { return LocalRepo::readOptTextList(local_repo_keys::kTestPassSlugsList).has_value(); }));
    EXPECT_EQ(LocalRepo::readOptTextList(local_repo_keys::kTestPassSlugsList)->size(), 3);

    // A failed reload keeps the list; "no data" replaces it.
    server.on("GET", "/testpass/get/test_series", FakeReply::text("down", 500));
    QTest::mouseClick(categoryCards().at(1), Qt::LeftButton);
    settle();
    EXPECT_EQ(shownSeries(), (QStringList{"Priced", "Special", "Papers only"}));
    server.on("GET", "/testpass/get/test_series", FakeReply::json(fixture::statusReply(tk::Json::array())));
    QTest::mouseClick(categoryCards().at(0), Qt::LeftButton);
    ASSERT_TRUE(ts::waitFor([&] { return topPage()->findChild<NoData*>() != nullptr; }));
    EXPECT_TRUE(shownSeries().isEmpty());
}

TEST_F(TestPassScreens, AFailedLoadShowsTheOfflinePanelAndTheSearchStillWorks)
{
    server.on("GET", "/testpass/get/get_testseries_exams", FakeReply::text("down", 500));
    openCatalogue();
    ASSERT_TRUE(ts::waitFor([&] { return topPage()->findChild<Offline*>() != nullptr; }));
    type(QStringLiteral("neet"));
    clock.advance(700ms);
    ASSERT_TRUE(showsSeries({QStringLiteral("Found neet Mocks"), QStringLiteral("Found neet Drills")}));
    serveCategories(tk::Json::array({fixture::testPassCategory("1", "JEE Main", 2)}));
    type(QString());
    ASSERT_TRUE(ts::waitFor([&] { return categoryCards().size() == 1; }));

    serveCategories(tk::Json::array());
    type(QStringLiteral(" "));
    ASSERT_TRUE(ts::waitFor([&] { return topPage()->findChild<NoData*>() != nullptr; }));
    EXPECT_TRUE(categoryCards().isEmpty());
}

TEST_F(TestPassScreens, ASeriesTapOpensItsSubjectsOrTestsOnTheTestPassApi)
{
    const struct {
        const char* name;
        FakeReply subjects;
        const char* opened;
        const char* subjectId;
    } cases[] = {
        {"one subject",
         FakeReply::json(fixture::statusReply(tk::Json::array({{{"subjectid", "91"},
                                                                {"subject_name", "Full Syllabus"},
                                                                {"subject_logo", ""},
                                                                {"sortingparam", "1"},
                                                                {"is_paid", 1}}}))),
         "MainTestTitle", "91"},
        {"three subjects",
         FakeReply::json(fixture::statusReply(tk::Json::array({
             {{"subjectid", "1"},
              {"subject_name", "Physics"},
              {"subject_logo", ""},
              {"sortingparam", "1"},
              {"is_paid", 1}},
             {{"subjectid", "2"},
              {"subject_name", "Chemistry"},
              {"subject_logo", ""},
              {"sortingparam", "2"},
              {"is_paid", 1}},
             {{"subjectid", "3"},
              {"subject_name", "Maths"},
              {"subject_logo", ""},
              {"sortingparam", "3"},
              {"is_paid", 1}},
         }))),
         "TestSeriesSubjects", nullptr},
        {"none", FakeReply::json(fixture::statusReply(tk::Json::array())), "MainTestTitle", "-1"},
        {"a failed lookup", FakeReply::text("down", 500), "MainTestTitle", "-1"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        server.on("GET", "/testpass/get/testseries_subjects", each.subjects);
        openCatalogue();
        ASSERT_TRUE(showsSeries({QStringLiteral("Exam 1 Mocks"), QStringLiteral("Exam 1 Drills")}));
        tapSeries(QStringLiteral("Exam 1 Mocks"));
        ASSERT_TRUE(ts::waitFor([&] { return topPage()->objectName() == QString::fromUtf8(each.opened); }));
        EXPECT_TRUE(isOnTestPassRoot());
        const ts::RecordedRequest subjects = server.requestsTo(u"/testpass/get/testseries_subjects").back();
        EXPECT_EQ(subjects.queryValue(u"testseries_id"), QStringLiteral("901"));
        if (each.subjectId) {
            ASSERT_TRUE(ts::waitFor([&] { return !server.requestsTo(u"/testpass/get/test_titleV2").isEmpty(); }));
            EXPECT_EQ(server.requestsTo(u"/testpass/get/test_titleV2").back().queryValue(u"subject_id"),
                      QString::fromUtf8(each.subjectId));
        }
        // Back out of both pages: the panel's guard restores the app's root.
        m_navigator->pop();
        settle();
        EXPECT_TRUE(ts::runTask(m_navigator->maybePop()));
        settle();
        EXPECT_FALSE(isOnTestPassRoot());
        server.clearRequests();
    }
}

TEST_F(TestPassScreens, TheRootAndTheAskingInstituteFollowEachSwitchAndRestorePoint)
{
    const QString linkedRoot = server.url(QStringLiteral("linked/")).toString();
    const std::pair<QString, QString> onAppRoot{QStringLiteral("api"), QStringLiteral("<none>")};
    const std::pair<QString, QString> onTestPass{QStringLiteral("testpass"), appRoot()};
    FlavorConfig& config = FlavorConfig::instance();

    // A series tap: the subjects and every later request go to the test-pass
    // API, naming the app's own root; the test-pass calls name the same.
    openCatalogue();
    ASSERT_TRUE(showsSeries({QStringLiteral("Exam 1 Mocks"), QStringLiteral("Exam 1 Drills")}));
    EXPECT_EQ(lastSeriesQuery(u"client_api_url"), appRoot());
    tapSeries(QStringLiteral("Exam 1 Mocks"));
    ASSERT_TRUE(ts::waitFor([&] { return topPage()->objectName() == u"MainTestTitle"; }));
    EXPECT_EQ(server.requestsTo(u"/testpass/get/testseries_subjects").back().queryValue(u"client_api_url"), appRoot());
    EXPECT_EQ(nextAppRequest(), onTestPass);
    m_navigator->pop();
    QTest::mouseClick(categoryCards().at(1), Qt::LeftButton);
    ASSERT_TRUE(showsSeries({QStringLiteral("Exam 2 Mocks"), QStringLiteral("Exam 2 Drills")}));
    EXPECT_EQ(lastSeriesQuery(u"client_api_url"), appRoot());

    // Left by back while its panel shows.
    EXPECT_TRUE(ts::runTask(m_navigator->maybePop()));
    EXPECT_EQ(nextAppRequest(), onAppRoot);

    // A linked course active before the switch keeps its fields meanwhile
    // and is named to the test-pass API; the restore drops it.
    config.baseUrl = linkedRoot;
    config.currentLinkedCourseId = QStringLiteral("77");
    openCatalogue();
    ASSERT_TRUE(showsSeries({QStringLiteral("Exam 1 Mocks"), QStringLiteral("Exam 1 Drills")}));
    tapSeries(QStringLiteral("Exam 1 Mocks"));
    ASSERT_TRUE(ts::waitFor([&] { return topPage()->objectName() == u"MainTestTitle"; }));
    const ts::RecordedRequest subjects = server.requestsTo(u"/testpass/get/testseries_subjects").back();
    EXPECT_EQ(subjects.queryValue(u"client_api_url"), appRoot());
    EXPECT_EQ(subjects.queryValue(u"linked_course_id"), QStringLiteral("77"));
    EXPECT_EQ(subjects.queryValue(u"lc_app_api_url"), appRoot());
    m_navigator->pop();
    type(QStringLiteral("abc"));
    clock.advance(700ms);
    ASSERT_TRUE(showsSeries({QStringLiteral("Found abc Mocks"), QStringLiteral("Found abc Drills")}));
    EXPECT_EQ(lastSeriesQuery(u"client_api_url"), linkedRoot);
    type(QString());
    ASSERT_TRUE(ts::waitFor([&] {
        return server.requestsTo(u"/testpass/get/get_testseries_exams").back().queryValue(u"client_api_url") ==
               linkedRoot;
    }));

    // Gone without its guard asked (no panel, or the stack replaced).
    m_navigator->pop();
    settle();
    EXPECT_EQ(nextAppRequest(), onAppRoot);
    EXPECT_FALSE(config.currentLinkedCourseId);

    // The attempts screen switches when made; a switch while switched
    // changes nothing, and one restore ends it.
    openCatalogue();
    ASSERT_TRUE(showsSeries({QStringLiteral("Exam 1 Mocks"), QStringLiteral("Exam 1 Drills")}));
    tapSeries(QStringLiteral("Exam 1 Mocks"));
    ASSERT_TRUE(ts::waitFor([&] { return topPage()->objectName() == u"MainTestTitle"; }));
    open(ScreenId::TestPassAttempts);
    EXPECT_EQ(nextAppRequest(), onTestPass);
    EXPECT_EQ(clientApiUrl(), appRoot());
    EXPECT_TRUE(ts::runTask(m_navigator->maybePop()));
    EXPECT_EQ(nextAppRequest(), onAppRoot);

    // Disposed without a back action, it restores as well.
    open(ScreenId::TestPassAttempts);
    EXPECT_EQ(nextAppRequest(), onTestPass);
    m_navigator->pop();
    settle();
    EXPECT_EQ(nextAppRequest(), onAppRoot);

    // Without an own root, no restore point ends the switched state.
    config.baseUrlAlias = QStringLiteral(" ");
    open(ScreenId::TestPassAttempts);
    m_navigator->pop();
    settle();
    EXPECT_TRUE(isOnTestPassRoot());
    config.baseUrlAlias = appRoot();
}

TEST_F(TestPassScreens, TheAttemptsScreenListsTheStoredTestsAndWaitsOnAnUnreadableList)
{
    open(ScreenId::TestPassAttempts);
    ASSERT_TRUE(ts::waitFor([&] { return topPage()->findChild<NoData*>() != nullptr; }));
    m_navigator->pop();

    LocalRepo().addAttemptedTest(fixture::timedTest(1));
    LocalRepo().addAttemptedTest(fixture::timedTest(2));
    LocalRepo().addAttemptedTest(fixture::timedTest(1));
    ASSERT_TRUE(ts::waitFor([] { return LocalRepo().getAttemptedTests().size() == 2; }));
    open(ScreenId::TestPassAttempts);
    ASSERT_TRUE(ts::waitFor([&] { return testCards() == 2; }));
    const QStringList texts = ts::shownTexts(topPage());
    EXPECT_LT(texts.indexOf(QStringLiteral("Mock 2")), texts.indexOf(QStringLiteral("Mock 1")));
    m_navigator->pop();

    for (const char* stored : {R"({"id":"1"})", "[1,2]", "not json"}) {
        SCOPED_TRACE(stored);
        (void)LocalRepo::writeText(local_repo_keys::kAttemptedTests, QString::fromUtf8(stored));
        open(ScreenId::TestPassAttempts);
        settle();
        EXPECT_TRUE(topPage()->findChild<Loading*>());
        EXPECT_EQ(testCards(), 0);
        m_navigator->pop();
    }
}

} // namespace
