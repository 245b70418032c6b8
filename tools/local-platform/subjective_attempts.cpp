#include "tools/local-platform/subjective_attempts.h"

#include "tools/local-platform/fixtures.h"
#include "tools/local-platform/replies.h"

#include <QDateTime>

#include <cstdio>

namespace platform_demo {
namespace {

QString sessionOfSubmission(const ts::RecordedRequest& request)
{
    return QString::fromLatin1(request.header("Authorization"));
}

// Whether `body` is one of the two submission forms.
bool wellFormedSubmission(const nlohmann::ordered_json& body)
{
    if (!textMember(body, "test_id") || !textMember(body, "userid") || !textMember(body, "response_text"))
        return false;
    if (body.contains("qna_responses")) {
        const nlohmann::ordered_json& answers = body["qna_responses"];
        if (!answers.is_array())
            return false;
        for (const nlohmann::ordered_json& answer : answers) {
            if (!answer.is_object() || !textMember(answer, "question_id") || !textMember(answer, "answer"))
                return false;
        }
        return true;
    }
    return textMember(body, "response_pdf_link") && textMember(body, "remarks");
}

} // namespace

ts::FakeReply SubjectiveAttempts::post(const ts::RecordedRequest& request)
{
    nlohmann::ordered_json body;
    try {
        body = request.json();
    } catch (const std::exception&) {
        return jsonMessage(400, QStringLiteral("The body is not JSON"));
    }
    if (!body.is_object() || !wellFormedSubmission(body))
        return jsonMessage(400, QStringLiteral("The submission is incomplete"));
    const std::string id = std::to_string(++m_recorded + 9500);
    body["submission_id"] = id;
    const QString testId = QString::fromStdString(*textMember(body, "test_id"));
    m_submitted[sessionOfSubmission(request)][testId] = body;
    std::fprintf(stderr, "subjective answer recorded: test %s\n", qUtf8Printable(testId));
    return ts::FakeReply::json({{"status", 200}, {"message", "Submitted Successfully"}, {"data", id}});
}

ts::FakeReply SubjectiveAttempts::attempt(const ts::RecordedRequest& request) const
{
    const QString testId = request.queryValue(u"test_id").value_or(QString());
    const auto session = m_submitted.constFind(sessionOfSubmission(request));
    if (session == m_submitted.constEnd() || !session->contains(testId))
        return ts::FakeReply::json({{"status", 200}, {"result", nullptr}});
    const nlohmann::ordered_json submission = session->value(testId);
    const std::string submissionId = *textMember(submission, "submission_id");
    const std::string userId = *textMember(submission, "userid");
    const std::string now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    const std::string media = QString(m_origin + QStringLiteral("/media/")).toStdString();
    // Four fifths of the test's marks, three fifths of them in the first section.
    const int obtained = marksOf(testId) * 4 / 5;
    const int firstSection = obtained * 3 / 5;
    nlohmann::ordered_json result = {{"id", submissionId},
                                     {"user_id", userId},
                                     {"test_id", testId.toStdString()},
                                     {"response_pdf_link", submission.value("response_pdf_link", "")},
                                     {"marks_obtained", std::to_string(obtained)},
                                     {"section_1_marks", std::to_string(firstSection)},
                                     {"section_2_marks", std::to_string(obtained - firstSection)},
                                     {"section_1_name", "Theory"},
                                     {"section_2_name", "Numericals"},
                                     {"result_pdf_link", media + "demo.pdf"},
                                     {"result_status", "0"},
                                     {"remark", "Clear working throughout; show every step."},
                                     {"attempt_datetime", now},
                                     {"result_datetime", now},
                                     {"rank", 3},
                                     {"solutions_video", media + "demo.mp4"},
                                     {"solution_pdf_link", media + "demo.pdf"}};
    if (submission.contains("qna_responses")) {
        const nlohmann::ordered_json questions = questionsOf(testId);
        nlohmann::ordered_json answered = nlohmann::ordered_json::array();
        int number = 0;
        for (const nlohmann::ordered_json& answer : submission["qna_responses"]) {
            const std::string questionId = *textMember(answer, "question_id");
            std::string question;
            for (const nlohmann::ordered_json& listed : questions) {
                if (textMember(listed, "id") == questionId)
                    question = textMember(listed, "question_text").value_or(std::string());
            }
            answered.push_back({{"id", std::to_string(++number)},
                                {"subjective_test_id", testId.toStdString()},
                                {"subjective_result_id", submissionId},
                                {"question_id", questionId},
                                {"user_id", userId},
                                {"answer", *textMember(answer, "answer")},
                                {"remarks", number == 1 ? "Well reasoned." : ""},
                                {"question", question}});
        }
        result["QNA"] = answered;
    }
    return ts::FakeReply::json({{"status", 200}, {"result", result}});
}

nlohmann::ordered_json SubjectiveAttempts::testOf(const QString& testId) const
{
    const std::optional<QByteArray> text =
        m_fixtures.text(QStringLiteral("api/get/test_subjective_by_id/id=") + testId);
    if (!text)
        return nlohmann::ordered_json::object();
    const nlohmann::ordered_json test = nlohmann::ordered_json::parse(text->toStdString(), nullptr, false);
    if (!test.is_object() || !test.contains("data") || !test["data"].is_object())
        return nlohmann::ordered_json::object();
    return test["data"];
}

nlohmann::ordered_json SubjectiveAttempts::questionsOf(const QString& testId) const
{
    const nlohmann::ordered_json test = testOf(testId);
    if (!test.contains("QNA") || !test["QNA"].is_array())
        return nlohmann::ordered_json::array();
    return test["QNA"];
}

int SubjectiveAttempts::marksOf(const QString& testId) const
{
    const std::optional<std::string> marks = textMember(testOf(testId), "marks");
    bool read = false;
    const int total = marks ? QString::fromStdString(*marks).toInt(&read) : 0;
    return read && total > 0 ? total : kMarksWhenUnknown;
}

} // namespace platform_demo
