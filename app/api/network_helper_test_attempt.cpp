#include "app/api/network_helper.h"

#include "app/api/custom_network_exception.h"
#include "app/api/endpoint.h"
#include "app/models/tests/end_test_attempt_response.h"
#include "app/models/tests/section_details.h"
#include "app/models/tests/test_attempt.h"
#include "app/models/tests/test_maker_generate_questions_response.h"
#include "app/models/tests/test_maker_section_response.h"
#include "app/models/tests/test_maker_test_series_response.h"
#include "app/models/tests/test_question_paper_response.h"
#include "app/models/tests/test_section_response.h"
#include "app/models/tests/test_term.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/text/number_parse.h"

#include <string>

namespace {

const Endpoint kGetTestTerms{.label = QStringLiteral("getTestTerms"),
                             .path = QStringLiteral("get/get_test_termsV2"),
                             .base = Endpoint::Base::AppRoot};
const Endpoint kCheckTestAttempts{.label = QStringLiteral("checkTestAttempts"),
                                  .path = QStringLiteral("Test_Series/check_test_attempts"),
                                  .errorText = Endpoint::ErrorText::WholeBody};
const Endpoint kGetTestSectionList{.label = QStringLiteral("getTestSectionList"),
                                   .path = QStringLiteral("Test_Series/test_section")};
const Endpoint kGetEndTestAttemptResponse{.label = QStringLiteral("getEndTestAttemptResponse"),
                                          .kind = RequestType::POST_RAW,
                                          .path = QStringLiteral("Test_Series/end_test_attemptv4")};
const Endpoint kReportQuestion{.label = QStringLiteral("reportQuestion"),
                               .kind = RequestType::POST_RAW,
                               .path = QStringLiteral("Test_Series/report_question"),
                               .answer = Endpoint::Answer::StatusOnly};
const Endpoint kToggleQuestion{.label = QStringLiteral("toggleQuestion"),
                               .kind = RequestType::POST_RAW,
                               .path = QStringLiteral("Test_Series/toggleSaveQuestion")};
const Endpoint kGetTestMakerTestSeries{.label = QStringLiteral("getTestMakerTestSeries"),
                                       .path = QStringLiteral("Test_maker/get_test_series"),
                                       .plainResponse = true};
const Endpoint kGetTestMakerSections{.label = QStringLiteral("getTestMakerSection"),
                                     .path = QStringLiteral("Test_maker/test_section"),
                                     .plainResponse = true};
const Endpoint kGenerateTestMakerQuestions{.label = QStringLiteral("generateTestMakerQuestions"),
                                           .kind = RequestType::POST_RAW,
                                           .path = QStringLiteral("Test_maker/generate_questions")};

// Whether the entry for `questionId` in the reply's "data" object reads as
// the whole number 1. A missing "data" or entry means not saved.
bool isSaved(const tk::Json& body, const QString& questionId)
{
    const tk::Json& saved = endpoint_result::data(body);
    if (saved.is_null())
        return false;
    if (!saved.is_object())
        throw tk::FormatError("expected an object, got " + std::string(tk::describeKind(saved)), "data");
    const tk::Json& entry = tk::memberOrNull(saved, questionId.toStdString());
    if (entry.is_null())
        return false;
    return tk::parseInteger(tk::dartText(entry)) == 1;
}

} // namespace

QCoro::Task<TestTerm> NetworkHelper::getTestTerms(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetTestTerms, std::move(queries));
    co_return endpoint_result::modelFromBody<TestTerm>(body);
}

QCoro::Task<bool> NetworkHelper::checkTestAttempts(tk::Json queries) const
{
    try {
        (void)co_await callEndpoint(kCheckTestAttempts, std::move(queries));
    } catch (const FetchDataException& error) {
        if (error.response() && error.response()->statusCode == 404)
            co_return false;
        throw;
    }
    co_return true;
}

QCoro::Task<QList<TestQuestionPaperResponse>> NetworkHelper::getQuestionPaper(QString url) const
{
    Endpoint download{.label = QStringLiteral("getQuestionPaper"),
                      .kind = RequestType::GET_RAW,
                      .path = std::move(url),
                      .disableAuthorization = true};
    const tk::Json body = co_await callEndpoint(std::move(download));
    co_return TestQuestionPaperResponse::listFromJson(body);
}

QCoro::Task<QList<SectionDetails>> NetworkHelper::getTestSectionList(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetTestSectionList, std::move(queries));
    co_return endpoint_result::modelFromBody<TestSectionResponse>(body).data;
}

QCoro::Task<TestAttempt> NetworkHelper::getEndTestAttemptResponse(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kGetEndTestAttemptResponse, std::move(body));
    co_return endpoint_result::modelFromBody<EndTestAttemptResponse>(reply).data.testAttempt;
}

QCoro::Task<bool> NetworkHelper::reportQuestion(tk::Json body) const
{
    const ApiResponse response = co_await sendEndpoint(kReportQuestion, std::move(body));
    co_return response.statusCode == 200;
}

QCoro::Task<bool> NetworkHelper::toggleQuestion(tk::Json body, QString questionId) const
{
    tk::Json reply;
    try {
        reply = co_await callEndpoint(kToggleQuestion, std::move(body));
    } catch (const FetchDataException&) {
        throw FetchDataException();
    }
    co_return isSaved(reply, questionId);
}

QCoro::Task<TestMakerTestSeriesResponse> NetworkHelper::getTestMakerTestSeries() const
{
    const tk::Json body = co_await callEndpoint(kGetTestMakerTestSeries);
    co_return endpoint_result::modelFromBody<TestMakerTestSeriesResponse>(body);
}

QCoro::Task<TestMakerSectionResponse> NetworkHelper::getTestMakerSections(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetTestMakerSections, std::move(queries));
    co_return endpoint_result::modelFromBody<TestMakerSectionResponse>(body);
}

QCoro::Task<TestMakerGenerateQuestionsResponse> NetworkHelper::generateTestMakerQuestions(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kGenerateTestMakerQuestions, std::move(body));
    co_return endpoint_result::modelFromBody<TestMakerGenerateQuestionsResponse>(reply);
}
