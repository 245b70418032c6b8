#pragma once

#include "app/api/challenge_token_source.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <chrono>

// The challenge token of the video-details request, from the platform's
// challenge page: the page runs its check unseen and posts the token to its
// own window. Each call loads the page in a web view of no size inside a
// dialog that shows nothing but keeps input from the calling screen, and
// takes the first message the page posts from its own origin; messages from
// any other origin (a frame of another site) are ignored. Overlapping calls
// each have their own dialog.
//
//     auto challenge = std::make_shared<ChallengeToken>(this);
//     co_await NetworkHelper().getVideoDetailsById(queries, challenge);
class ChallengeToken final : public ChallengeTokenSource {
public:
    // Counted on tk::clock from the moment the dialog is shown.
    static constexpr std::chrono::seconds kTimeout{15};

    // `context` is the calling screen; `pageUrl` the challenge page, which
    // must be https (plain http only to a loopback address).
    explicit ChallengeToken(QWidget* context, QUrl pageUrl = defaultPageUrl());

    // The build's challenge page.
    [[nodiscard]] static QUrl defaultPageUrl();

    // The "token" text of the first object message (none when it has no
    // text "token"), or none when no such message came within kTimeout.
    // Either way the dialog closes, unless the calling screen is gone or
    // another route covers the dialog; a dialog the user closes first gives
    // none at once. Throws std::invalid_argument for a page URL that is not
    // allowed, std::logic_error when the calling screen is gone or has no
    // navigator and std::runtime_error when the web library cannot be
    // loaded.
    [[nodiscard]] QCoro::Task<std::optional<QString>> getReCaptchaValue() override;

private:
    QPointer<QWidget> m_context;
    QUrl m_pageUrl;
};
