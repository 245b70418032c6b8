#include "app/api/network_helper.h"

#include "app/api/custom_network_exception.h"
#include "app/api/endpoint.h"
#include "app/config/api_root_switch.h"
#include "app/models/tests/test_pass_data.h"
#include "app/models/tests/test_pass_response.h"
#include "app/models/tests/test_series_data.h"
#include "app/models/tests/test_series_response_model.h"
#include "app/models/tests/test_series_subject_data_model.h"
#include "app/models/tests/test_series_subject_response_model.h"
#include "app/models/tests/test_title_data.h"
#include "app/models/tests/test_title_response_model.h"

namespace {

const Endpoint kGetAllTestSeries{.label = QStringLiteral("getAllTestSeries"),
                                 .path = QStringLiteral("get/test_series")};
const Endpoint kGetMyTestSeries{.label = QStringLiteral("getMyTestSeries"),
                                .path = QStringLiteral("get/purchasedtest_series")};
const Endpoint kGetLiveTestSeries{.label = QStringLiteral("getLiveTestSeries"),
                                  .path = QStringLiteral("get/test_series_live")};
const Endpoint kGetPreviousYear{.label = QStringLiteral("getPreviousYear"),
                                .path = QStringLiteral("get/test_series_free")};
const Endpoint kGetTestSeriesById{.label = QStringLiteral("getTestSeriesById"),
                                  .path = QStringLiteral("Test_Series/test_series_by_id")};
const Endpoint kGetTestSeriesSubjects{.label = QStringLiteral("getTestSeriesSubjects"),
                                      .path = QStringLiteral("get/testseries_subjects")};
const Endpoint kGetTestSeries{.label = QStringLiteral("getTestSeries"), .path = QStringLiteral("get/test_titleV2")};
const Endpoint kGetTestTitleById{.label = QStringLiteral("getTestTileById"),
                                 .path = QStringLiteral("get/test_title_by_id")};
// The same path as kGetAllTestSeries, on the test-pass API.
const Endpoint kGetTestpassTests{.label = QStringLiteral("getTestpassTests"),
                                 .path = QStringLiteral("get/test_series"),
                                 .base = Endpoint::Base::TestPass};
const Endpoint kLoadTestPassCategories{.label = QStringLiteral("loadTestPassCategories"),
                                       .path = QStringLiteral("get/get_testseries_exams"),
                                       .base = Endpoint::Base::TestPass,
                                       .errorText = Endpoint::ErrorText::WholeBody};
const Endpoint kLoadTestPass{.label = QStringLiteral("loadTestPass"),
                             .path = QStringLiteral("get/test_pass_subscription_list"),
                             .base = Endpoint::Base::TestPass};

QCoro::Task<QList<TestSeriesData>> seriesList(Endpoint endpoint, tk::Json queries)
{
    const tk::Json body = co_await callEndpoint(std::move(endpoint), std::move(queries));
    co_return endpoint_result::modelFromBody<TestSeriesResponseModel>(body).data;
}

// The test-pass API serves several institutes: it is told which one asks,
// by the API root in use (a linked tenant's while one is active).
tk::Json testPassQuery()
{
    tk::Json queries = tk::Json::object();
    queries["client_api_url"] = clientApiUrl();
    return queries;
}

} // namespace

QCoro::Task<QList<TestSeriesData>> NetworkHelper::getAllTestSeries(tk::Json queries) const
{
    co_return co_await seriesList(kGetAllTestSeries, std::move(queries));
}

QCoro::Task<QList<TestSeriesData>> NetworkHelper::getMyTestSeries(tk::Json queries) const
{
    co_return co_await seriesList(kGetMyTestSeries, std::move(queries));
}

QCoro::Task<QList<TestSeriesData>> NetworkHelper::getLiveTestSeries(tk::Json queries) const
{
    co_return co_await seriesList(kGetLiveTestSeries, std::move(queries));
}

QCoro::Task<QList<TestSeriesData>> NetworkHelper::getPreviousYear(tk::Json queries) const
{
    co_return co_await seriesList(kGetPreviousYear, std::move(queries));
}

QCoro::Task<std::optional<TestSeriesData>> NetworkHelper::getTestSeriesById(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetTestSeriesById, std::move(queries));
    const tk::Json& series = endpoint_result::data(body);
    if (!series.is_object() || series.empty())
        co_return std::nullopt;
    co_return TestSeriesData::fromJson(series);
}

QCoro::Task<QList<TestSeriesSubjectDataModel>> NetworkHelper::getTestSeriesSubjects(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetTestSeriesSubjects, std::move(queries));
    co_return endpoint_result::modelFromBody<TestSeriesSubjectResponseModel>(body).data;
}

QCoro::Task<TestTitleResponseModel> NetworkHelper::getTestSeries(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetTestSeries, std::move(queries));
    co_return endpoint_result::modelFromBody<TestTitleResponseModel>(body);
}

QCoro::Task<TestTitleData> NetworkHelper::getTestTitleById(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetTestTitleById, std::move(queries));
    // No test, and the server says why ("Test not found"): that is the error.
    if (body.is_object() && body.contains("data") && body["data"].is_null() && body.contains("message") &&
        body["message"].is_string() && !body["message"].get<std::string>().empty())
        throw CustomException(body["message"]);
    co_return endpoint_result::modelFromData<TestTitleData>(body);
}

QCoro::Task<QList<TestSeriesData>> NetworkHelper::getTestpassTests(tk::Json queries) const
{
    co_return co_await seriesList(kGetTestpassTests, std::move(queries));
}

QCoro::Task<TestPassResponse> NetworkHelper::loadTestPassCategories() const
{
    const tk::Json body = co_await callEndpoint(kLoadTestPassCategories, testPassQuery());
    co_return endpoint_result::modelFromBody<TestPassResponse>(body);
}

QCoro::Task<std::optional<TestPassData>> NetworkHelper::loadTestPass() const
{
    const ApiResponse response = co_await sendEndpoint(kLoadTestPass, testPassQuery());
    const TestPassResponse reply = endpoint_result::modelFromBody<TestPassResponse>(response.data);
    if (reply.data.isEmpty())
        co_return std::nullopt;
    co_return reply.data.front();
}
