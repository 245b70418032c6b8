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
// of a user's test with the question papers its fixture names. Kept while
// the platform runs.
class TestAttempts {
public:
    explicit TestAttempts(const FixtureStore& fixtures) : m_fixtures(fixtures) {}

    // {"id", "answer", "time_remaining", "marks"} in; the recorded attempt
    // out. A body without a text "id" and "answer" is refused (400).
    [[nodiscard]] ts::FakeReply end(const ts::RecordedRequest& request);
    // The latest attempt of the query's "user_id" and "test_id"; 404 when
    // there is none.
    [[nodiscard]] ts::FakeReply withUrls(const ts::RecordedRequest& request) const;

private:
    const FixtureStore& m_fixtures;
    // By user id, then test id.
    QHash<QString, QHash<QString, nlohmann::ordered_json>> m_latest;
    qint64 m_recorded = 0;
};

} // namespace platform_demo
