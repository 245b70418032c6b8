#pragma once

#include "tools/local-platform/session_tokens.h"

#include "toolkit/json/json.h"
#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QString>

#include <map>
#include <optional>
#include <string>

namespace platform_demo {

// The demo student's account on the local platform: the password login, the
// existing-user check, the sign-in and reset codes, the sign-up completion
// the profile and its updates; also the review account of the build settings, which the
// guest login uses. Codes are not sent anywhere: every code is kDemoCode.
// A new password and the accounts signed up by code last for the run; the
// tokens the sign-ins hand out last beyond it (SessionTokens).
class AccountRoutes final {
public:
    static constexpr const char* kDemoCode = "1234";

    // `account`: fixtures/accounts/demo_student.json.
    explicit AccountRoutes(tk::Json account);

    // The answer to `endpoint` (the path after the API root), or none for an
    // endpoint that is not an account one.
    [[nodiscard]] std::optional<ts::FakeReply> answer(const QString& endpoint, const ts::RecordedRequest& request);

    // Whether `token` was handed out at a sign-in of the user `userId`.
    [[nodiscard]] bool isTokenOf(const QString& userId, const QString& token) const;

private:
    [[nodiscard]] bool isDemo(const QString& emailOrPhone) const;
    [[nodiscard]] bool isKnown(const QString& emailOrPhone) const;
    [[nodiscard]] tk::Json signedInUser() const;
    // `user` with a new token of theirs.
    [[nodiscard]] tk::Json withNewToken(tk::Json user) const;

    ts::FakeReply userLogin(const ts::RecordedRequest& request) const;
    ts::FakeReply verifyCode(const ts::RecordedRequest& request);
    [[nodiscard]] tk::Json provisionalUser(const QString& identifier);
    ts::FakeReply completeSignUp(const ts::RecordedRequest& request);
    ts::FakeReply updateProfile(const ts::RecordedRequest& request);
    ts::FakeReply changePassword(const ts::RecordedRequest& request);
    ts::FakeReply profile(const ts::RecordedRequest& request) const;

    tk::Json m_account;
    // Accounts completed by a code sign-up, by the e-mail or phone the code
    // went to; and the identifiers of the provisional users not yet
    // completed, by user id.
    std::map<std::string, tk::Json> m_signedUp;
    std::map<std::string, std::string> m_provisional;
    SessionTokens m_sessionTokens;
    int m_nextUserId = 58300;
};

} // namespace platform_demo
