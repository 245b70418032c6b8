#pragma once

#include "app/config/api_root_switch.h"
#include "tests/app/screens/test_series_fixture.h"

#include <nlohmann/json.hpp>

// The test-pass screens against the loopback fake, which stands for the
// app's API at "/api/" and for the test-pass API at "/testpass/".
namespace fixture {

inline tk::Json testPassCategory(const char* examId, const char* name, int seriesCount)
{
    return {
        {"id", std::string("6") + examId}, {"exam_name", name}, {"exam_id", examId}, {"total_testseries", seriesCount}};
}

inline tk::Json testPassSeries(const char* id, const char* title, tk::Json changes = tk::Json::object())
{
    tk::Json json = {{"id", id},
                     {"title", title},
                     {"testseries_slug", std::string("tp-") + id},
                     {"logo", ""},
                     {"price", "999"},
                     {"totaltesttitle", "5"},
                     {"totaltestpdf", "0"},
                     {"is_paid", "1"}};
    json.update(changes);
    return json;
}

inline tk::Json statusReply(tk::Json data)
{
    return {{"status", 200}, {"message", "ok"}, {"data", std::move(data)}};
}

class TestPassScreensTest : public TestSeriesScreensTest {
protected:
    void SetUp() override
    {
        TestSeriesScreensTest::SetUp();
        serveCategories(tk::Json::array({testPassCategory("1", "JEE Main", 2), testPassCategory("2", "NEET", 12)}));
        // The series of each exam, and of any search, named after it.
        server.on("GET", "/testpass/get/test_series", [](const ts::RecordedRequest& request) {
            const QString exam = request.queryValue(u"exam_id").value_or(QStringLiteral("none"));
            const QString search = request.queryValue(u"search").value_or(QString());
            const std::string name = search.isEmpty() ? "Exam " + exam.toStdString() : "Found " + search.toStdString();
            return FakeReply::json(statusReply(tk::Json::array({testPassSeries("901", (name + " Mocks").c_str()),
                                                                testPassSeries("902", (name + " Drills").c_str())})));
        });
        server.on("GET", "/testpass/get/test_titleV2", FakeReply::json(testLists(1).toJson()));
    }

    void TearDown() override
    {
        restoreBaseUrl();
        TestSeriesScreensTest::TearDown();
    }

    [[nodiscard]] QString appRoot() const { return server.url(QStringLiteral("api/")).toString(); }

    void serveCategories(tk::Json categories)
    {
        server.on("GET", "/testpass/get/get_testseries_exams",
                  FakeReply::json({{"message", "ok"}, {"status", 200}, {"data", std::move(categories)}}));
    }

    void serveSubjects(tk::Json subjects)
    {
        server.on("GET", "/testpass/get/testseries_subjects", FakeReply::json(statusReply(std::move(subjects))));
    }

    void open(ScreenId id, QVariantList arguments = {})
    {
        (void)m_navigator->push(tk::pageRoute(ScreenFactories::shared().make({id, std::move(arguments)})));
    }

    void openCatalogue() { open(ScreenId::TestPassScreen, {true, true, QStringLiteral("TestPass")}); }

    [[nodiscard]] QWidget* topPage() const { return m_navigator->currentRoute()->content(); }

    static void settle()
    {
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(200));
    }
};

} // namespace fixture
