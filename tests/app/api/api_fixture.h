/*
 * Gives the API tests a common start: SetUp points the store, the clock, the package version and
 * the API roots at test doubles, and TearDown undoes the process-wide hooks. Tests set routes on
 * the server, run a call and inspect the recorded requests, the store or the configuration. A
 * derived fixture that overrides SetUp has to call this one first.
 */
#pragma once

#include "app/api/main_network_client.h"
#include "app/config/flavor_config.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"
#include "platform/os/package_info.h"
#include "tests/support/fake_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A fresh store, a loopback server standing for the API root at "/api/" (the
// test-pass root at "/testpass/"), a fixed clock, app version "2.10.1" and a
// session-expired hook that counts its calls.
class ApiTest : public ::testing::Test {
protected:
    static constexpr qint64 kNowMs = 1'700'000'000'123;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SharedStore::useFileForTesting(storePath());
        clock.setNow(QDateTime::fromMSecsSinceEpoch(kNowMs));
        os::PackageInfo::setSourceForTesting([] { return os::PackageInfo{.version = QStringLiteral("2.10.1")}; });
        qputenv("LINDMAR_TEST_PASS_API_ROOT", testPassRoot().toUtf8());

        // Tests reach this same object through instance(), so each field that a test may change is
        // set back here by hand.
        FlavorConfig& config = FlavorConfig::create({});
        config.baseUrl = apiRoot();
        // Both roots start equal, so a switch away and back can be checked against apiRoot().
        config.baseUrlAlias = apiRoot();
        config.appVersion.reset();
        config.currentLinkedCourseId.reset();
        config.temporaryFirebaseUrl.reset();
        config.testMode = false;
        config.guestMode = false;
        config.reviewAuthToken.reset();
        config.reviewAuthId.reset();
        // The hook captures this fixture, so TearDown must clear it before the object is gone.
        MainNetworkClient::onSessionExpired = [this] { ++sessionExpiredCalls; };
    }

    void TearDown() override
    {
        MainNetworkClient::onSessionExpired = nullptr;
        os::PackageInfo::setSourceForTesting({});
        // TearDown runs before the members are destroyed, so the store lets go of its file before
        // m_dir deletes the directory.
        SharedStore::closeForTesting();
    }

    // The store's file.
    [[nodiscard]] QString storePath() const { return m_dir.filePath(QStringLiteral("preferences.sqlite")); }
    [[nodiscard]] QString apiRoot() const { return server.url(QStringLiteral("api/")).toString(); }
    [[nodiscard]] QString testPassRoot() const { return server.url(QStringLiteral("testpass/")).toString(); }

    // Writes the credentials straight to the store, so no login request appears in the server's
    // count.
    static void signIn(const QString& token, const QString& userId)
    {
        (void)LocalRepo::writeText(local_repo_keys::kAuthorization, token);
        (void)LocalRepo::writeText(local_repo_keys::kUserId, userId);
    }

    ts::FakeHttpServer server;
    ts::FakeClock clock;
    int sessionExpiredCalls = 0;

private:
    QTemporaryDir m_dir;
};
