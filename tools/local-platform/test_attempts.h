#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QHash>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace platform_demo {

class FixtureStore;

// The attempts students submit: "Test_Series/end_test_attemptv4" records
// one per call, and "Test_Series/test_attempt_with_urls" serves the latest
// of a user's test with the question papers its fixture names; the tests'
// lists show the tests so attempted. Kept while the platform runs.
class TestAttempts {
public:
    explicit TestAttempts(const FixtureStore& fixtures) : m_fixtures(fixtures) {}

    // {"id", "answer", "time_remaining", "marks"} in; the recorded attempt
    // out. A body without a text "id" and "answer" is refused (400).
    [[nodiscard]] ts::FakeReply end(const ts::RecordedRequest& request);
    // The latest attempt of the query's "user_id" and "test_id": the one
    // submitted in this run, else the one the test's fixture holds as made
    // before it ("stored_attempt"); 404 when there is neither.
    [[nodiscard]] ts::FakeReply withUrls(const ts::RecordedRequest& request) const;
    // `list`, a reply to "get/test_titleV2", with each timed test the
    // request's session submitted in this run shown as completed and
    // attempted, as the server lists them after an attempt.
    [[nodiscard]] ts::FakeReply markAttempted(const ts::RecordedRequest& request, ts::FakeReply list) const;

private:
    const FixtureStore& m_fixtures;
    // By user id, then test id.
    QHash<QString, QHash<QString, nlohmann::ordered_json>> m_latest;
    qint64 m_recorded = 0;
};

} // namespace platform_demo
