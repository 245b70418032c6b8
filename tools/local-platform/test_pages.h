#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace platform_demo {

class AccountRoutes;
class FixtureStore;

// The institute site's pages of a test that the app's web test player opens:
// the attempt page lists the test's questions, the results page sums up its
// result. The query names the test (testSeriesId, testId) and the user
// (userId, token); a page opens only for a token the platform handed to that
// user at sign-in (401 without one, 403 for another), and a test no series
// fixture holds gets a 404 page. The query is a credential: nothing of it is
// logged or shown.
class TestPages {
public:
    TestPages(const FixtureStore& fixtures, const AccountRoutes& accounts) : m_fixtures(fixtures), m_accounts(accounts)
    {}

    [[nodiscard]] ts::FakeReply attempt(const ts::RecordedRequest& request) const;
    [[nodiscard]] ts::FakeReply results(const ts::RecordedRequest& request) const;

private:
    // `page` of the timed test the query names, once its user is admitted;
    // otherwise the page that refuses it.
    [[nodiscard]] ts::FakeReply
    pageOfAdmittedTest(const ts::RecordedRequest& request,
                       const std::function<ts::FakeReply(const nlohmann::ordered_json& test)>& page) const;
    [[nodiscard]] nlohmann::ordered_json questionsOf(const nlohmann::ordered_json& test) const;

    const FixtureStore& m_fixtures;
    const AccountRoutes& m_accounts;
};

} // namespace platform_demo
