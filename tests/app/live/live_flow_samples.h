#pragma once

#include "app/api/challenge_token_source.h"
#include "app/helpers/security.h"
#include "app/models/live/course_live_data.h"
#include "toolkit/json/json.h"

#include <QString>

#include <optional>

// What the live-class flow's tests and its benchmark tap: a challenge that
// answers at once, and a bought class of course 9201 on the platform's own
// stream.
namespace live_flow_samples {

inline const QString kStream = QStringLiteral("https://media.example/live/index.m3u8");

class InstantChallenge final : public ChallengeTokenSource {
public:
    QCoro::Task<std::optional<QString>> getReCaptchaValue() override { co_return QStringLiteral("challenge-7"); }
};

inline std::string enciphered(const QString& plain)
{
    return Security::encryptField(plain).toStdString();
}

// The class's details: bought, live now, no stream links, so the standard
// player is its screen.
inline tk::Json liveDetails(const char* id = "9531")
{
    return {{"id", id},
            {"Title", "Cell Division"},
            {"file_link", enciphered(kStream)},
            {"livestream_links", tk::Json::array()},
            {"low_latency_enabled", false},
            {"thumbnail", "https://media.example/9531.jpg"},
            {"course_id", "9201"},
            {"live_type", "1"},
            {"live_status", "1"},
            {"download_link", ""},
            {"download_link2", ""},
            {"links", tk::Json::array()},
            {"chat_status", "1"},
            {"video_id", std::string("v") + id},
            {"ytFlag", "0"},
            {"recording_schedule", "class_9531"},
            {"free_flag", "0"},
            {"live_rewind_enable", "0"},
            {"encrypted_links", tk::Json::array()},
            {"is_purchased", "1"}};
}

// The class as a card hands it over.
inline CourseLiveData tappedClass()
{
    CourseLiveData live;
    live.id = "9531";
    live.courseId = "9201";
    live.ytFlag = "0";
    live.freeFlag = "0";
    live.isPurchased = "1";
    return live;
}

} // namespace live_flow_samples
