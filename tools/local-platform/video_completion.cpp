#include "tools/local-platform/video_completion.h"

#include "tools/local-platform/fixtures.h"
#include "tools/local-platform/replies.h"

namespace platform_demo {
namespace {

const QString kCompletionEndpoint = QStringLiteral("get/getVideoCompletion");

ts::FakeReply completionReply(const char* message, const nlohmann::ordered_json& videos)
{
    return ts::FakeReply::json({{"status", 200}, {"message", message}, {"data", videos}});
}

} // namespace

std::optional<ts::FakeReply> VideoCompletion::fixtureOf(const QString& courseId) const
{
    ts::RecordedRequest question;
    question.method = "GET";
    question.query = {{QStringLiteral("item_id"), courseId}};
    return m_fixtures.api(kCompletionEndpoint, question);
}

std::optional<ts::FakeReply> VideoCompletion::completed(const ts::RecordedRequest& request) const
{
    const auto toggled = m_courses.constFind(request.queryValue(u"item_id").value_or(QString()));
    if (toggled != m_courses.cend())
        return completionReply("Video completion fetched", *toggled);
    return m_fixtures.api(kCompletionEndpoint, request);
}

ts::FakeReply VideoCompletion::toggle(const ts::RecordedRequest& request)
{
    // A body that is no JSON parses to a discarded value, which has no members.
    const nlohmann::ordered_json body =
        nlohmann::ordered_json::parse(request.body.cbegin(), request.body.cend(), nullptr, false);
    const QString courseId = QString::fromStdString(textMember(body, "item_id").value_or(std::string()));
    const QString videoId = QString::fromStdString(textMember(body, "video_id").value_or(std::string()));
    if (courseId.isEmpty() || videoId.isEmpty())
        return jsonMessage(400, QStringLiteral("A JSON body with item_id and video_id is required"));
    if (!m_courses.contains(courseId)) {
        nlohmann::ordered_json seeded = nlohmann::ordered_json::object();
        if (const std::optional<ts::FakeReply> file = fixtureOf(courseId)) {
            const nlohmann::ordered_json fixture = nlohmann::ordered_json::parse(file->body, nullptr, false);
            if (fixture.is_object() && fixture.contains("data") && fixture.at("data").is_object())
                seeded = fixture.at("data");
        }
        m_courses.insert(courseId, seeded);
    }
    nlohmann::ordered_json& videos = m_courses[courseId];
    const std::string video = videoId.toStdString();
    videos[video] = videos.contains(video) && videos.at(video) == 1 ? 0 : 1;
    return completionReply("Video completion updated", videos);
}

} // namespace platform_demo
