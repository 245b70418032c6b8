#include "tools/local-platform/test_attempts.h"

#include "tools/local-platform/fixtures.h"
#include "tools/local-platform/replies.h"

#include <QDateTime>

#include <cstdio>

namespace platform_demo {
namespace {

const char* const kAttemptKeys[] = {"id", "answer", "time_remaining", "marks"};

// Whose attempt it is: the end request names no user, so attempts are kept
// by the signed-in session's token, which the app keeps across restarts.
QString sessionOf(const ts::RecordedRequest& request)
{
    return QString::fromLatin1(request.header("Authorization"));
}

} // namespace

ts::FakeReply TestAttempts::end(const ts::RecordedRequest& request)
{
    nlohmann::ordered_json body;
    try {
        body = request.json();
    } catch (const std::exception&) {
        return jsonMessage(400, QStringLiteral("The body is not JSON"));
    }
    for (const char* key : kAttemptKeys) {
        if (!textMember(body, key))
            return jsonMessage(400, QStringLiteral("%1 is required").arg(QString::fromLatin1(key)));
    }
    const QString testId = QString::fromStdString(*textMember(body, "id"));
    const QString session = sessionOf(request);
    const std::string now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    const nlohmann::ordered_json attempt = {{"id", std::to_string(++m_recorded + 9000)},
                                            {"test_id", testId.toStdString()},
                                            {"user_id", ""},
                                            {"is_completed", "1"},
                                            {"is_attempted", "1"},
                                            {"answer", ""},
                                            {"answer_url", *textMember(body, "answer")},
                                            {"time_remaining", *textMember(body, "time_remaining")},
                                            {"marks", *textMember(body, "marks")},
                                            {"started_on", now},
                                            {"updated_on", now}};
    m_latest[session][testId] = attempt;
    // For the reliability trials, which count the accepted end requests.
    std::fprintf(stderr, "attempt recorded: test %s marks %s\n", qUtf8Printable(testId),
                 textMember(body, "marks")->c_str());
    return ts::FakeReply::json({{"status", 200},
                                {"msg", "Attempt saved"},
                                {"data", {{"test_attempt", attempt}}},
                                {"message", "Attempt saved"}});
}

ts::FakeReply TestAttempts::withUrls(const ts::RecordedRequest& request) const
{
    const QString testId = request.queryValue(u"test_id").value_or(QString());
    // The test's fixture file holds its papers, {"questions", "questions2"},
    // and an attempt made before this run, if any.
    nlohmann::ordered_json named = nlohmann::ordered_json::object();
    if (const std::optional<ts::FakeReply> papers =
            m_fixtures.api(QStringLiteral("Test_Series/test_attempt_with_urls"), request)) {
        named = nlohmann::ordered_json::parse(papers->body.toStdString(), nullptr, false);
        if (!named.is_object())
            named = nlohmann::ordered_json::object();
    }
    nlohmann::ordered_json attempt;
    const auto session = m_latest.constFind(sessionOf(request));
    if (session != m_latest.constEnd() && session->contains(testId))
        attempt = session->value(testId);
    else if (named.contains("stored_attempt") && named["stored_attempt"].is_object())
        attempt = named["stored_attempt"];
    else
        return jsonMessage(404, QStringLiteral("No attempt of test ") + testId);
    attempt["user_id"] = request.queryValue(u"user_id").value_or(QString()).toStdString();
    for (const char* key : {"is_revaluated", "deleted", "updated_marks"})
        attempt[key] = key == std::string("updated_marks") ? attempt.value("marks", nlohmann::ordered_json("0"))
                                                           : nlohmann::ordered_json("0");
    const std::string questions = textMember(named, "questions").value_or(std::string());
    const std::string questions2 = textMember(named, "questions2").value_or(std::string());
    return ts::FakeReply::json(
        {{"status", 200},
         {"msg", "Attempt found"},
         {"data", {{"test_attempt", attempt}, {"questions", questions}, {"questions2", questions2}}},
         {"message", "Attempt found"}});
}

ts::FakeReply TestAttempts::markAttempted(const ts::RecordedRequest& request, ts::FakeReply list) const
{
    const auto session = m_latest.constFind(sessionOf(request));
    if (session == m_latest.constEnd() || list.status != 200)
        return list;
    nlohmann::ordered_json body = nlohmann::ordered_json::parse(list.body.toStdString(), nullptr, false);
    if (!body.is_object() || !body.contains("test_titles") || !body["test_titles"].is_array())
        return list;
    for (nlohmann::ordered_json& test : body["test_titles"]) {
        const std::optional<std::string> id = textMember(test, "id");
        if (id && session->contains(QString::fromStdString(*id))) {
            test["is_completed"] = true;
            test["is_test_attempted"] = true;
        }
    }
    return ts::FakeReply::json(body, list.status);
}

} // namespace platform_demo
