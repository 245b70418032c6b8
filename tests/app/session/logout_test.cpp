/*
 * Logs a user out while five requests are still unanswered, then looks for traces of the account
 * in every place the test filled. The account first gathers cookies, a cached photo, web page
 * storage and a crash report user, and most of these are proved present so that their later
 * absence means something. Delayed replies then land after the logout, and only when all have
 * ended are the store, cookie jars, image folder, web pages and crash reports examined. That order
 * matters: checking earlier would miss anything a late reply writes back.
 */
#include "tests/app/session/session_fixture.h"

#include "app/api/doubt_client.h"
#include "app/api/main_network_client.h"
#include "app/models/accounts/user_profile.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"
#include "app/ui/network_image_cache.h"
#include "platform/firebase/crashlytics/firebase_crashlytics.h"
#include "tests/app/models/courses/course_samples.h"
#include "tests/support/run_task.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ts::FakeReply;

namespace keys = local_repo_keys;

// Qt WebEngine's first page takes a while on a loaded machine.
constexpr std::chrono::milliseconds kPageTimeout{60000};
// Long enough for the logout to come first.
constexpr std::chrono::milliseconds kLate{400};

// Wraps a script in a minimal page. The headers are assigned as a whole, so further ones such as
// Set-Cookie must be added to the returned reply.
FakeReply page(QByteArray script)
{
    FakeReply reply = FakeReply::text("<!doctype html><script>" + script + "</script>");
    reply.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    return reply;
}

// Encodes a real 4 by 4 PNG, because the image cache has to decode it: the test requires a loaded
// image that is not null.
FakeReply photo()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    FakeReply reply = FakeReply::text(buffer.data());
    reply.headers = {{"Content-Type", "image/png"}};
    return reply;
}

// Lists files at all depths by full path. A folder that does not exist gives an empty list, the
// same as an empty folder.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator found(folder, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files.append(found.next());
    return files;
}

// A file that cannot be opened reads as empty, so callers that search for missing text must first
// check that something was read.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The signed-in user of SessionTest with everything the account leaves
// behind outside the store: cookies of both API clients, a profile photo in
// the image cache, a web page's cookie and site storage, the crash reports'
// user.
class LogoutTest : public SessionTest {
protected:
    // Redirects the standard locations to test folders. It is done in the constructor, so it holds
    // before SetUp clears the image cache.
    LogoutTest() { QStandardPaths::setTestModeEnabled(true); }

    void SetUp() override
    {
        SessionTest::SetUp();
        // The clients and the image cache are shared by the whole process, so cookies or pictures
        // from an earlier test would otherwise be counted here.
        DoubtClient::resetForTesting();
        NetworkImageCache::clearAtSignOut();
        NetworkImageCache::shared().clear();
        // Neither probe reply sets a cookie, so a Cookie header seen on these requests comes from
        // what the jar already held.
        server.on("GET", "/api/probe", FakeReply::json({{"status", 200}}));
        server.on("POST", "/api/post/doubtnut_ask", FakeReply::json({{"status", 200}}));
    }

    [[nodiscard]] static QString imageFolder()
    {
        // Must be the folder the cache really writes to. The test checks that it has files before
        // the logout, as a wrong path would make the later emptiness check pass by itself.
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
    }

    [[nodiscard]] QUrl photoUrl(const char* name) const { return server.url(QStringLiteral("/media/") + name); }

    // The page's title once its script has set it.
    [[nodiscard]] QString titleOfPage(const QString& path, const QString& prefix)
    {
        auto* screen = new MyWebView({.url = server.url(path).toString()});
        (void)app.navigator().push(tk::pageRoute(screen));
        QWebEnginePage* webPage = qobject_cast<QWebEngineView*>(screen->webView())->page();
        // Waits for a prefix because the title can hold something else before the script runs. On
        // a timeout the failure is recorded and the current title is still returned, which shows
        // in the caller's comparison.
        EXPECT_TRUE(ts::waitFor([&] { return webPage->title().startsWith(prefix); }, kPageTimeout));
        return webPage->title();
    }

    // The Cookie header the next request of each API client carries.
    [[nodiscard]] QList<QByteArray> cookiesSentNext()
    {
        (void)ts::runTask(MainNetworkClient::shared().request(RequestType::GET, QStringLiteral("probe")));
        (void)ts::runTask(DoubtClient::shared().request(QStringLiteral("post/doubtnut_ask"), tk::Json::object()));
        // The newest request to each address is read, main client first. Calling this sends two
        // new requests, so it can be used both before and after the logout.
        return {server.requestsTo(u"/api/probe").constLast().header("Cookie"),
                server.requestsTo(u"/api/post/doubtnut_ask").constLast().header("Cookie")};
    }
};

// The delayed replies are set up only after the gathering is proved, so the first half runs
// without waiting for them.
TEST_F(LogoutTest, WithRequestsInFlightLogoutLeavesNothingOfTheAccount)
{
    // What the signed-in session gathered.
    DefaultConfig::setCrashlyticsUser();
    server.on("GET", "/api/get/session",
              FakeReply::json({{"status", 200}}).withHeader("Set-Cookie", "sid=of-41; Path=/"));
    server.on("POST", "/api/post/doubt_session",
              FakeReply::json({{"status", 200}}).withHeader("Set-Cookie", "doubt=of-41; Path=/"));
    (void)ts::runTask(MainNetworkClient::shared().request(RequestType::GET, QStringLiteral("get/session")));
    (void)ts::runTask(DoubtClient::shared().request(QStringLiteral("post/doubt_session"), tk::Json::object()));
    // Each client sends its own cookie and not the other's, so there are two jars to empty.
    EXPECT_EQ(cookiesSentNext(), QList<QByteArray>({"sid=of-41", "doubt=of-41"}));
    server.on("GET", "/media/photo-41.png", photo());
    ASSERT_FALSE(ts::runTask(NetworkImageCache::shared().load(photoUrl("photo-41.png"))).isNull());
    ASSERT_FALSE(filesUnder(imageFolder()).isEmpty());
    // Leaves two traces at one origin, an entry in local storage and a cookie from the reply's
    // header.
    server.on("GET", "/web/account",
              page("localStorage.setItem('user', '41'); document.title = 'stored';")
                  .withHeader("Set-Cookie", "web=of-41; Path=/"));
    ASSERT_EQ(titleOfPage(QStringLiteral("/web/account"), QStringLiteral("stored")), QStringLiteral("stored"));

    // Requests of the session whose replies land after the logout.
    server.on(
        "GET", "/api/get/mycoursev2",
        FakeReply::json({{"status", 200}, {"data", tk::Json::array({samples::myCourseJson()})}}).delayedBy(kLate));
    server.on(
        "GET", "/api/get/get_user_dt",
        FakeReply::json({{"status", 200}, {"data", tk::Json::array({samples::userProfileJson()})}}).delayedBy(kLate));
    server.on("GET", "/api/get/getVideoCompletion",
              FakeReply::json({{"status", 200}, {"data", {{"901", 1}}}}).delayedBy(kLate));
    // This late reply carries a cookie, which must not enter the jar once the user is gone.
    server.on("GET", "/api/get/quick_links",
              FakeReply::json({{"status", 200}}).withHeader("Set-Cookie", "late=of-41; Path=/").delayedBy(kLate));
    // A second photo, not yet cached, so loading it goes to the server and its file would be
    // written after the folder was cleared.
    server.on("GET", "/media/photo-41-large.png", photo().delayedBy(kLate));
    const std::vector<std::shared_ptr<bool>> flights = {
        inFlight(DefaultConfig::handleMyCourses()),
        inFlight(LocalRepo().getUserProfileData(true)),
        inFlight(LocalRepo().getPlayedVideos(QStringLiteral("12"))),
        inFlight(MainNetworkClient::shared().request(RequestType::GET, QStringLiteral("get/quick_links"))),
        inFlight(NetworkImageCache::shared().load(photoUrl("photo-41-large.png"))),
    };
    // Every request must have reached the server before the logout. One that had not been sent
    // would test nothing about late replies.
    for (const char* path : {"/api/get/mycoursev2", "/api/get/get_user_dt", "/api/get/getVideoCompletion",
                             "/api/get/quick_links", "/media/photo-41-large.png"}) {
        ASSERT_TRUE(ts::waitFor([&] { return !server.requestsTo(QString::fromLatin1(path)).isEmpty(); })) << path;
    }

    DefaultConfig::logOut(top());
    // A flag turns true on failure as well, so a request cancelled by the logout counts as ended.
    for (const std::shared_ptr<bool>& ended : flights)
        ASSERT_TRUE(ts::waitFor([&] { return *ended; }));

    // The store, read from its file again.
    SharedStore::closeForTesting();
    for (const QString& key : {keys::kAuthorization, keys::kUserId, keys::kUserData, keys::kMyCourses,
                               keys::kUserProfileData, keys::courseVideoHistory(QStringLiteral("12"))})
        EXPECT_FALSE(LocalRepo::hasKey(key)) << key.toStdString();
    // The keys above show only what the store still lists. Searching the raw bytes also finds
    // values left behind in the file after their keys were removed.
    const QByteArray file = contentsOf(storePath());
    // Without this an unreadable file would count as free of the account.
    ASSERT_FALSE(file.isEmpty());
    for (const char* account : {"asha@example.com", "t0k", "Asha"})
        EXPECT_FALSE(file.contains(account)) << "no byte of it in the file: " << account;

    EXPECT_EQ(cookiesSentNext(), QList<QByteArray>({"", ""})) << "the cookie jars";
    // Served from the same origin as the first page, so it would see that page's cookie and
    // storage. A missing storage entry reads as null, which gives the expected "storage=null".
    server.on("GET", "/web/check",
              page("document.title = 'cookie=' + document.cookie + ' storage=' + localStorage.getItem('user');"));
    EXPECT_EQ(filesUnder(imageFolder()), QStringList()) << "the image cache";
    EXPECT_EQ(titleOfPage(QStringLiteral("/web/check"), QStringLiteral("cookie=")),
              QStringLiteral("cookie= storage=null"))
        << "the web pages";
    // Checks what the browser sends as well as what the script can read, since document.cookie
    // does not show every cookie.
    EXPECT_TRUE(server.requestsTo(u"/web/check").constLast().header("Cookie").isEmpty());

    firebase::FirebaseCrashlytics& crashlytics = flavorFirebaseApp().crashlytics();
    // The user is written into a report when an error is recorded, so a new error is needed to see
    // whom reports name after the logout.
    crashlytics.recordError({.error = QStringLiteral("after the logout")});
    QFile report(crashlytics.store().reportFiles().constLast());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_EQ(tk::parseJson(report.readAll())["userIdentifier"], "") << "the crash reports' user";
    // The mask keeps the group's read bit and the others' read and enter bits; zero means none of
    // them is set on the report folder.
    const QFileInfo reportRoot(firebase::FirebaseCrashlytics::defaultRoot());
    EXPECT_EQ(reportRoot.permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup), 0);
}

} // namespace
