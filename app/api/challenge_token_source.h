#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// Where the video-details request gets the challenge token it carries. The
// screens implement it with the hidden challenge page (app/helpers/
// challenge_token.h), so the API client itself needs no widgets; tests hand
// in a fake.
class ChallengeTokenSource {
public:
    virtual ~ChallengeTokenSource() = default;

    // The token, or none when none arrived in time. Throws when the challenge
    // cannot be run at all.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> getReCaptchaValue() = 0;
};
