/*
 * Checks which URLs may be requested, which hosts may be sent credentials, and how http::send
 * applies both rules when a server redirects it. The first two tests call the rule functions
 * directly on tables of URLs. The fixture's tests run real requests against two loopback servers:
 * replies are scripted first, get() sends a request with auth=secret in its query, and the
 * requests the servers recorded show what travelled on.
 */
#include "platform/firebase/common/secure_http.h"
#include "platform/firebase/common/url_policy.h"

#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <tuple>

namespace firebase {
namespace {

TEST(UrlPolicy, AllowsPlainHttpOnlyToLoopbackAddresses)
{
    // Plain http passes for the loopback address literals alone. The name localhost is refused
    // although it usually means the same machine, because a name goes through the resolver. An
    // https URL still needs a host.
    const std::pair<const char*, bool> cases[] = {{"https://db.example.com/", true}, {"http://127.0.0.1:9000/", true},
                                                  {"http://[::1]:9000/", true},      {"http://db.example.com/", false},
                                                  {"http://localhost/", false},      {"http://10.0.0.1/", false},
                                                  {"ws://127.0.0.1/", false},        {"https:///nohost", false}};
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(isAllowedUrl(QUrl(url)), allowed) << url;
}

TEST(CredentialDomain, IsTheServicesDomainAndNeedsTheSameSecureScheme)
{
    const QUrl database("https://lindmar-db.firebaseio.com/");
    const QUrl regional("https://lindmar.europe-west1.firebasedatabase.app/");
    const QUrl plain("https://example.com/");
    // The domain leaves out the database's own label, so lindmar-db.firebaseio.com gives
    // firebaseio.com, while example.com stays whole.
    EXPECT_EQ(http::credentialDomainOf(database), "firebaseio.com");
    EXPECT_EQ(http::credentialDomainOf(regional), "europe-west1.firebasedatabase.app");
    EXPECT_EQ(http::credentialDomainOf(plain), "example.com");
    EXPECT_EQ(http::credentialDomainOf(QUrl("http://127.0.0.1:9000/")), "127.0.0.1");
    // The target's host must be the domain itself or end in it at a dot: notfirebaseio.com ends in
    // the same letters but is another domain. Case does not matter, and neither does the port, as
    // 9000 to 9001 shows.
    const std::tuple<QUrl, const char*, bool> cases[] = {
        {database, "https://s-usc1c-nss-204.firebaseio.com/x.json", true},
        {database, "https://FIREBASEIO.com/x.json", true},
        {database, "http://s-usc1c-nss-204.firebaseio.com/x.json", false},
        {database, "https://firebaseio.com.example.net/x.json", false},
        {database, "https://notfirebaseio.com/x.json", false},
        {database, "https://example.net/x.json", false},
        {regional, "https://other.europe-west1.firebasedatabase.app/x.json", true},
        {regional, "https://other.firebasedatabase.app/x.json", false},
        {plain, "https://api.example.com/x.json", true},
        {plain, "https://example.org/x.json", false},
        {QUrl("http://127.0.0.1:9000/"), "http://127.0.0.1:9001/x.json", true},
        {QUrl("http://127.0.0.1:9000/"), "http://127.0.0.2:9000/x.json", false},
    };
    for (const auto& [root, target, kept] : cases)
        EXPECT_EQ(http::keepsCredentials(root, QUrl(target), http::credentialDomainOf(root)), kept) << target;
    // An empty domain must match nothing. Every host ends in the empty string, so a bare suffix
    // comparison would keep the credentials here.
    EXPECT_FALSE(http::keepsCredentials(database, QUrl("https://a.firebaseio.com/"), QString()));
}

class SecureHttpTest : public ::testing::Test {
protected:
    // Sends the request to origin and blocks until its task is done. The query is appended here,
    // so path must not bring one of its own.
    [[nodiscard]] http::Response get(const QString& path, QByteArray method = "GET")
    {
        return ts::runTask(http::send(&network, http::Request{method, origin.url(path + "?auth=secret&x=1"), {}, {}}));
    }

    QNetworkAccessManager network;
    ts::FakeHttpServer origin;
    ts::FakeHttpServer other;
};

TEST_F(SecureHttpTest, FollowsRedirectsOnTheSameHostWithCredentials)
{
    // The target repeats auth=secret itself, so this shows that credentials are left in a
    // same-host redirect, not that they would be added to one.
    origin.on("GET", "/old.json", ts::FakeReply::empty(307).withHeader("Location", "/new.json?auth=secret"));
    origin.on("GET", "/new.json", ts::FakeReply::text("here"));
    const http::Response response = get("/old.json");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "here");
    EXPECT_EQ(origin.requests().last().queryValue(u"auth"), "secret");
}

TEST_F(SecureHttpTest, DropsCredentialsWhenARedirectLeadsToAnotherHost)
{
    const QByteArray elsewhere = other.url("/moved.json?auth=secret&key=k&ns=db").toEncoded();
    origin.on("GET", "/moved.json", ts::FakeReply::empty(307).withHeader("Location", elsewhere));
    // A 307 asks for the same method again, so following this one would send the write to the
    // other host.
    origin.on("PUT", "/moved.json", ts::FakeReply::empty(307).withHeader("Location", elsewhere));
    other.on("*", "/moved.json", ts::FakeReply::text("moved"));

    EXPECT_EQ(get("/moved.json").body, "moved");
    const ts::RecordedRequest arrived = other.requests().last();
    EXPECT_FALSE(arrived.queryValue(u"auth"));
    EXPECT_FALSE(arrived.queryValue(u"key"));
    EXPECT_EQ(arrived.queryValue(u"ns"), "db");

    const http::Response refused = get("/moved.json", "PUT");
    // Status 0 means that no final answer was obtained; the reason is in failure.
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.failure.isEmpty());
    // The one request is the earlier GET, so the PUT never reached the other host.
    EXPECT_EQ(other.requestCount(), 1);
}

TEST_F(SecureHttpTest, RefusesRedirectsToInsecureUrlsAndEndlessOnes)
{
    origin.on("GET", "/plain.json", ts::FakeReply::empty(302).withHeader("Location", "http://db.example.com/x.json"));
    origin.on("GET", "/loop.json", ts::FakeReply::empty(302).withHeader("Location", "/loop.json"));
    for (const char* path : {"/plain.json", "/loop.json"}) {
        const http::Response response = get(path);
        EXPECT_EQ(response.status, 0) << path;
        // The requested URL held auth=secret, and the failure text must not repeat it.
        EXPECT_FALSE(response.failure.contains("secret")) << path;
    }
    // The first request is not a redirect, hence one more than the limit.
    EXPECT_EQ(origin.requestsTo(u"/loop.json").size(), http::kMaxRedirects + 1);
}

} // namespace
} // namespace firebase
