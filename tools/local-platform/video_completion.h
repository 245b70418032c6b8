#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QHash>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace platform_demo {

class FixtureStore;

// The videos each course's student has completed, as the server keeps them:
// a course starts from its get/getVideoCompletion fixture (the "item_id"
// file, else the plain one) and "post/toggleMarkAsComplete" flips one of its
// videos, so the list the app reads next follows the toggles. Kept while
// the platform runs.
class VideoCompletion {
public:
    explicit VideoCompletion(const FixtureStore& fixtures) : m_fixtures(fixtures) {}

    // The course the query's "item_id" names: its toggled list, else its
    // fixture; nullopt when it has neither.
    [[nodiscard]] std::optional<ts::FakeReply> completed(const ts::RecordedRequest& request) const;
    // {"item_id", "item_type", "video_id"} in, as JSON texts; the course's
    // videos out, 1 for each completed one. A body without the course or the
    // video is refused (400).
    [[nodiscard]] ts::FakeReply toggle(const ts::RecordedRequest& request);

private:
    // The course's fixture file as the app's question for it finds it.
    [[nodiscard]] std::optional<ts::FakeReply> fixtureOf(const QString& courseId) const;

    const FixtureStore& m_fixtures;
    // By course id: video id to flag, as the answer's "data".
    QHash<QString, nlohmann::ordered_json> m_courses;
};

} // namespace platform_demo
