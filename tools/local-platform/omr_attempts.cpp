#include "tools/local-platform/omr_attempts.h"

#include "tools/local-platform/fixtures.h"
#include "tools/local-platform/replies.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <initializer_list>

namespace platform_demo {
namespace {

QString omrSessionOf(const ts::RecordedRequest& request)
{
    return QString::fromLatin1(request.header("Authorization"));
}

// The request's JSON body when every one of `keys` is a text in it.
std::optional<nlohmann::ordered_json> omrBody(const ts::RecordedRequest& request,
                                              std::initializer_list<const char*> keys, QString* problem)
{
    nlohmann::ordered_json body;
    try {
        body = request.json();
    } catch (const std::exception&) {
        *problem = QStringLiteral("The body is not JSON");
        return std::nullopt;
    }
    for (const char* key : keys) {
        if (!textMember(body, key)) {
            *problem = QStringLiteral("%1 is required as a text").arg(QString::fromLatin1(key));
            return std::nullopt;
        }
    }
    return body;
}

ts::FakeReply omrAnswer(const char* message)
{
    return ts::FakeReply::json({{"status", 200}, {"message", message}});
}

QString omrText(const nlohmann::ordered_json& body, const char* key)
{
    return QString::fromStdString(*textMember(body, key));
}

} // namespace

std::optional<int> OmrAttempts::attemptLimit(const QString& testId) const
{
    // The id names a fixture file: digits only.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,12}$"));
    if (!digits.match(testId).hasMatch())
        return std::nullopt;
    const std::optional<QByteArray> text = m_fixtures.text(QStringLiteral("api/get/test_pdf_by_id/id=") + testId);
    if (!text)
        return std::nullopt;
    const nlohmann::ordered_json fixture = nlohmann::ordered_json::parse(text->toStdString(), nullptr, false);
    if (!fixture.is_object() || !fixture.contains("data"))
        return std::nullopt;
    const std::optional<std::string> limit = textMember(fixture["data"], "max_test_attempt");
    bool ok = false;
    const int count = limit ? QString::fromStdString(*limit).toInt(&ok) : 0;
    return ok && count > 0 ? std::optional(count) : std::nullopt;
}

ts::FakeReply OmrAttempts::check(const ts::RecordedRequest& request) const
{
    const QString testId = request.queryValue(u"test_id").value_or(QString());
    if (testId.isEmpty() || !request.queryValue(u"user_id"))
        return jsonMessage(400, QStringLiteral("test_id and user_id are required"));
    const int submitted = m_submitted.value(omrSessionOf(request)).value(testId);
    const std::optional<int> limit = attemptLimit(testId);
    if (limit && submitted >= *limit)
        return jsonMessage(404, QStringLiteral("Maximum attempts reached"));
    return omrAnswer("Attempt allowed");
}

ts::FakeReply OmrAttempts::start(const ts::RecordedRequest& request)
{
    QString problem;
    const std::optional<nlohmann::ordered_json> body =
        omrBody(request, {"test_id", "user_id", "time_remaining", "answer"}, &problem);
    if (!body)
        return jsonMessage(400, problem);
    std::fprintf(stderr, "omr attempt started: series %s seconds %s\n", qUtf8Printable(omrText(*body, "test_id")),
                 qUtf8Printable(omrText(*body, "time_remaining")));
    return omrAnswer("Test started");
}

ts::FakeReply OmrAttempts::reattempt(const ts::RecordedRequest& request)
{
    QString problem;
    const std::optional<nlohmann::ordered_json> body = omrBody(request, {"test_id", "user_id"}, &problem);
    if (!body)
        return jsonMessage(400, problem);
    std::fprintf(stderr, "omr attempt restarted: series %s\n", qUtf8Printable(omrText(*body, "test_id")));
    return omrAnswer("Test restarted");
}

ts::FakeReply OmrAttempts::end(const ts::RecordedRequest& request)
{
    QString problem;
    const std::optional<nlohmann::ordered_json> body =
        omrBody(request, {"id", "time_remaining", "answer", "marks"}, &problem);
    if (!body)
        return jsonMessage(400, problem);
    const QString testId = omrText(*body, "id");
    ++m_submitted[omrSessionOf(request)][testId];
    // For the reliability trials, which count the accepted end requests.
    std::fprintf(stderr, "omr attempt recorded: test %s marks %s time %s answer %s\n", qUtf8Printable(testId),
                 qUtf8Printable(omrText(*body, "marks")), qUtf8Printable(omrText(*body, "time_remaining")),
                 qUtf8Printable(omrText(*body, "answer")));
    return omrAnswer("Test submitted");
}

} // namespace platform_demo
