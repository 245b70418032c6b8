#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QHash>
#include <QString>

#include <nlohmann/json.hpp>

namespace platform_demo {

class FixtureStore;

// The subjective tests' submissions: "post/postsubjectivetest" records one
// per call, the latest of a test kept by the session's token while the
// platform runs, and "get/getsubjectivetestattempt" answers with it marked:
// four fifths of the test's marks, rank, two sections, the teacher's remarks, the solution, its video
// and the marked sheet under /media/, and for a question-and-answer test
// each answer with its question from the test's fixture.
class SubjectiveAttempts {
public:
    SubjectiveAttempts(const FixtureStore& fixtures, QString origin) : m_fixtures(fixtures), m_origin(std::move(origin))
    {}

    // {"test_id", "userid", "response_pdf_link", "response_text", "remarks"}
    // or {"test_id", "userid", "qna_responses": [{"question_id", "answer"}],
    // "response_text"}, all texts; another body is refused (400).
    [[nodiscard]] ts::FakeReply post(const ts::RecordedRequest& request);
    // Query "userid", "test_id": {"result": <the marked submission>}, or
    // {"result": null} before one.
    [[nodiscard]] ts::FakeReply attempt(const ts::RecordedRequest& request) const;

private:
    // The test's record from the fixtures; an empty object when there is none.
    [[nodiscard]] nlohmann::ordered_json testOf(const QString& testId) const;
    [[nodiscard]] nlohmann::ordered_json questionsOf(const QString& testId) const;
    // The test's total marks; kMarksWhenUnknown when its record has none.
    [[nodiscard]] int marksOf(const QString& testId) const;
    static constexpr int kMarksWhenUnknown = 50;

    const FixtureStore& m_fixtures;
    QString m_origin;
    // By session, then test id: the body as posted, with its submission id.
    QHash<QString, QHash<QString, nlohmann::ordered_json>> m_submitted;
    qint64 m_recorded = 0;
};

} // namespace platform_demo
