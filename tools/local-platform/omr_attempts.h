#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QHash>
#include <QString>

#include <optional>

namespace platform_demo {

class FixtureStore;

// The OMR tests' attempts: "test_omr/check_test_attempts" allows another
// attempt until the student's submitted ones reach the test's
// "max_test_attempt" (its "get/test_pdf_by_id" fixture; unlimited without
// one) and then answers 404; "test_omr/start_test", "test_omr/reattempt_test"
// and "test_omr/end_test_attemptv4" check their JSON bodies and record each
// call, the end request by its test. Attempts are kept by the session's
// token while the platform runs; each call is logged.
class OmrAttempts {
public:
    explicit OmrAttempts(const FixtureStore& fixtures) : m_fixtures(fixtures) {}

    // Query "test_id", "user_id".
    [[nodiscard]] ts::FakeReply check(const ts::RecordedRequest& request) const;
    // {"test_id", "user_id", "time_remaining", "answer"}, all texts.
    [[nodiscard]] ts::FakeReply start(const ts::RecordedRequest& request);
    // {"test_id", "user_id"}, texts.
    [[nodiscard]] ts::FakeReply reattempt(const ts::RecordedRequest& request);
    // {"id", "time_remaining", "answer", "marks"}, all texts.
    [[nodiscard]] ts::FakeReply end(const ts::RecordedRequest& request);

private:
    // The test's attempt limit; none without a fixture or a limit in it.
    [[nodiscard]] std::optional<int> attemptLimit(const QString& testId) const;

    const FixtureStore& m_fixtures;
    // Submitted attempts by session, then test id.
    QHash<QString, QHash<QString, int>> m_submitted;
};

} // namespace platform_demo
