#pragma once

#include "toolkit/json/json.h"
#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QString>

#include <optional>

namespace platform_demo {

// The demo student's account on the local platform: the password login, the
// existing-user check, the sign-in and reset codes, the sign-up completion
// and the profile. Codes are not sent anywhere: every code is kDemoCode.
// A new password lasts for the run.
class AccountRoutes final {
public:
    static constexpr const char* kDemoCode = "1234";

    // `account`: fixtures/accounts/demo_student.json.
    explicit AccountRoutes(tk::Json account);

    // The answer to `endpoint` (the path after the API root), or none for an
    // endpoint that is not an account one.
    [[nodiscard]] std::optional<ts::FakeReply> answer(const QString& endpoint, const ts::RecordedRequest& request);

private:
    [[nodiscard]] bool isDemo(const QString& emailOrPhone) const;
    [[nodiscard]] tk::Json signedInUser() const;

    ts::FakeReply userLogin(const ts::RecordedRequest& request) const;
    ts::FakeReply verifyCode(const ts::RecordedRequest& request) const;
    ts::FakeReply changePassword(const ts::RecordedRequest& request);
    ts::FakeReply profile(const ts::RecordedRequest& request) const;

    tk::Json m_account;
};

} // namespace platform_demo
