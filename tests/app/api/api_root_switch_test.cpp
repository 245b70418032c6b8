/*
 * Checks the switch to a linked course's API root, the way back, and the reading of the app
 * version. A switch changes the root and the course id in FlavorConfig, then asks the app's own
 * root for the course's database address. The tests look at the configuration both before and
 * after that lookup ends, because the two halves can succeed or fail apart. The version test uses
 * a source that counts its reads.
 */
#include "tests/app/api/api_fixture.h"
#include "tests/app/api/firebase_details_reply.h"

#include "app/api/custom_network_exception.h"
#include "app/config/api_root_switch.h"
#include "app/config/app_version.h"
#include "app/helpers/security.h"
#include "config/build_settings.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace {

using ts::FakeReply;

const QString kLinkedRoot = QStringLiteral("https://linked.example.com/api");

// Builds the enciphered form of a field: cipher text, a colon, then the initialisation vector in
// Base64. Tests that pass false as the third argument hand over the root as plain text instead.
QString serverField(const QString& plain)
{
    return Security::encrypt(plain) + u':' + QString::fromUtf8(settings::kCipherIvBase64);
}

} // namespace

TEST_F(ApiTest, ALinkedCourseMovesRequestsAndItsDatabase)
{
    FlavorConfig& config = FlavorConfig::instance();
    // A leftover address from another course makes it visible that the switch clears the old
    // value.
    config.temporaryFirebaseUrl = QStringLiteral("https://previous.example/");
    server.on("GET", "/api/get/get_client_firebase_details",
              firebaseDetailsReply(QStringLiteral("https://linked-db.example/")));

    auto switching = setNewBaseUrlForLinkedCourses(serverField(kLinkedRoot), QStringLiteral("77"));
    // These checks come before the task is waited for: the root, the course id and the cleared
    // database address are in place while the lookup is still open. The root also gains a closing
    // slash.
    EXPECT_EQ(config.baseUrl, kLinkedRoot + u'/');
    EXPECT_EQ(config.currentLinkedCourseId, QStringLiteral("77"));
    EXPECT_FALSE(config.temporaryFirebaseUrl);
    ts::runTask(std::move(switching));
    EXPECT_EQ(config.temporaryFirebaseUrl, QStringLiteral("https://linked-db.example/"));

    // The lookup goes to the app's own root, without linked-course fields.
    const ts::RecordedRequest lookup = server.requests().at(0);
    // Only the host of the linked root is sent, so the scheme and the "/api" path are gone from
    // the query.
    EXPECT_EQ(lookup.query, ts::QueryItems({{QStringLiteral("client_api_url"), QStringLiteral("linked.example.com")},
                                            {QStringLiteral("linked_course_id"), QStringLiteral("77")}}));

    restoreBaseUrl();
    EXPECT_EQ(config.baseUrl, apiRoot());
    EXPECT_FALSE(config.currentLinkedCourseId);
    EXPECT_FALSE(config.temporaryFirebaseUrl);
}

TEST_F(ApiTest, ARootThatIsNotHttpsIsRefused)
{
    FlavorConfig& config = FlavorConfig::instance();
    // The four roots fail in different ways: plain HTTP, no scheme, no host, and a scheme that is
    // not a web address. Each must leave the configuration untouched and send nothing.
    for (const QString& root : {QStringLiteral("http://linked.example.com/"), QStringLiteral("linked.example.com/api/"),
                                QStringLiteral("https:///nohost/"), QStringLiteral("javascript:alert(1)")}) {
        EXPECT_THROW(ts::runTask(setNewBaseUrlForLinkedCourses(root, QStringLiteral("77"), false)),
                     std::invalid_argument)
            << root.toStdString();
        EXPECT_EQ(config.baseUrl, apiRoot());
        EXPECT_FALSE(config.currentLinkedCourseId);
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(ApiTest, AFailedLookupLeavesTheCourseOpenWithoutADatabase)
{
    FlavorConfig& config = FlavorConfig::instance();
    config.temporaryFirebaseUrl = QStringLiteral("https://previous.example/");
    server.on("GET", "/api/get/get_client_firebase_details", FakeReply::text("down", 503));
    EXPECT_THROW(ts::runTask(setNewBaseUrlForLinkedCourses(kLinkedRoot + u'/', QStringLiteral("77"), false)),
                 FetchDataException);
    // The failed lookup does not undo the switch. The old course's database address is gone too,
    // so it can't be used with the new course.
    EXPECT_EQ(config.baseUrl, kLinkedRoot + u'/');
    EXPECT_FALSE(config.temporaryFirebaseUrl);
}

TEST_F(ApiTest, ALateLookupDoesNotReopenAClosedCourse)
{
    FlavorConfig& config = FlavorConfig::instance();
    // The delay of 50 ms keeps the lookup open while restoreBaseUrl() runs, so its answer arrives
    // for a course that is already closed.
    server.on(
        "GET", "/api/get/get_client_firebase_details",
        firebaseDetailsReply(QStringLiteral("https://linked-db.example/")).delayedBy(std::chrono::milliseconds(50)));
    auto switching = setNewBaseUrlForLinkedCourses(kLinkedRoot, QStringLiteral("77"), false);
    restoreBaseUrl();
    ts::runTask(std::move(switching));
    EXPECT_FALSE(config.temporaryFirebaseUrl);
    EXPECT_EQ(config.baseUrl, apiRoot());
}

TEST_F(ApiTest, RestoringWithoutAnOwnRootDoesNothing)
{
    FlavorConfig& config = FlavorConfig::instance();
    // An alias of blanks counts as no root at all. Restoring from it would leave the app without
    // an address, so the linked root and course id stay.
    config.baseUrlAlias = QStringLiteral("  ");
    config.baseUrl = kLinkedRoot;
    config.currentLinkedCourseId = QStringLiteral("77");
    restoreBaseUrl();
    EXPECT_EQ(config.baseUrl, kLinkedRoot);
    EXPECT_EQ(config.currentLinkedCourseId, QStringLiteral("77"));
}

TEST_F(ApiTest, TheAppVersionIsReadOnceAndRetriedAfterAFailure)
{
    int reads = 0;
    os::PackageInfo::setSourceForTesting([&reads]() -> os::PackageInfo {
        // The first read throws and the second succeeds, which shows that a failure is not
        // remembered as a version.
        if (++reads == 1)
            throw std::runtime_error("package unreadable");
        return {.version = QStringLiteral("1.2.10")};
    });
    EXPECT_THROW((void)ts::runTask(getAppVersion()), std::runtime_error);
    EXPECT_FALSE(FlavorConfig::instance().appVersion);
    EXPECT_EQ(ts::runTask(getAppVersion()), 1210);
    EXPECT_EQ(ts::runTask(getAppVersion()), 1210);
    setAppVersion();
    // One failed and one good read make two. The repeated getAppVersion() and setAppVersion() use
    // the stored number, 1210 for "1.2.10".
    EXPECT_EQ(reads, 2);
}
