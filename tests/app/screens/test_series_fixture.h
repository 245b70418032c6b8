#pragma once

#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/models/tests/test_title_data.h"
#include "app/models/tests/test_title_response_model.h"
#include "app/screens/test_series/test_series_screens.h"
#include "tests/app/screens/app_root_fixture.h"

#include <nlohmann/json.hpp>

// A series' tests screen against the loopback fake standing for the API.
namespace fixture {

inline TestTitleData timedTest(int number)
{
    return TestTitleData::fromJson({{"id", std::to_string(7000 + number)},
                                    {"title", "Mock " + std::to_string(number)},
                                    {"free_flag", "1"},
                                    {"time", "60"},
                                    {"questions", "75"},
                                    {"marks", "300"},
                                    {"is_completed", false},
                                    {"is_test_attempted", false},
                                    {"date_time", "2026-01-01 09:00:00"},
                                    {"enddatetime", "2030-12-31 21:00:00"},
                                    {"pdf_url", ""},
                                    {"remaining_attempt", "3"}});
}

inline TestPDFData paperTest(const char* id, const char* title, const char* type)
{
    return TestPDFData::fromJson({{"id", id},
                                  {"title", title},
                                  {"free_flag", "1"},
                                  {"time", "90"},
                                  {"questions", "5"},
                                  {"marks", "50"},
                                  {"type", type},
                                  {"pdf_url", "https://cdn.example.com/t.pdf"},
                                  {"date_time", nullptr},
                                  {"enddatetime", nullptr}});
}

inline TestTitleResponseModel testLists(int timed, QList<TestPDFData> pdf = {}, QList<TestPDFData> subjective = {})
{
    TestTitleResponseModel reply{.status = 200, .message = QStringLiteral("ok")};
    for (int number = 1; number <= timed; ++number)
        reply.testTitles.append(timedTest(number));
    reply.testPdf = std::move(pdf);
    reply.testSubjective = std::move(subjective);
    return reply;
}

inline TestSeriesData pricedSeries(tk::Json changes = tk::Json::object())
{
    tk::Json json = {{"id", "301"},
                     {"title", "JEE Main 2027 Mocks"},
                     {"logo", ""},
                     {"price", "999"},
                     {"offer_price", "499"},
                     {"feature_1", "20 full-length tests"},
                     {"feature_2", "All-India rank"},
                     {"feature_3", "Detailed solutions"},
                     {"is_paid", "0"},
                     {"price_kicker", "2"}};
    json.update(changes);
    return TestSeriesData::fromJson(json);
}

// The root on an empty page, with the fake serving the tests list.
class TestSeriesScreensTest : public AppRootTest {
protected:
    void SetUp() override
    {
        AppRootTest::SetUp();
        addTestSeriesScreens(ScreenFactories::shared());
        // Inside the windows of the tests below.
        clock.setNow(QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
        start(new QWidget);
    }

    void serveTests(const TestTitleResponseModel& reply)
    {
        server.on("GET", "/api/get/test_titleV2", FakeReply::json(reply.toJson()));
    }

    // MainTestTitle for `series` (subject "31") pushed over the root.
    void openTests(const TestSeriesData& series, const QString& title = QStringLiteral("JEE Main 2027 Mocks"),
                   bool fromTestPass = false)
    {
        (void)m_navigator->push(tk::pageRoute(ScreenFactories::shared().make(
            {ScreenId::MainTestTitle,
             {QString(), title, QVariant::fromValue(series), QStringLiteral("31"), fromTestPass}})));
    }
};

} // namespace fixture
