#pragma once

#include "platform/firebase/app/firebase_app.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tools/loopback-http/fake_database_server.h"

#include <optional>

// The Lindmar configuration with its database on a loopback server, whose
// requests a test can answer with failures (database.http()).
class ServedDatabaseTest : public ApiTest {
protected:
    void SetUp() override
    {
        FlavorConfig& config = fixture::lindmarConfig();
        ApiTest::SetUp();
        m_savedUrl = config.firebaseUrl;
        config.firebaseUrl = database.url().toString();
        config.temporaryFirebaseUrl.reset();
    }

    void TearDown() override
    {
        FlavorConfig& config = FlavorConfig::instance();
        firebase::FirebaseApp::deleteApp(config.alias.value_or(QString()));
        config.firebaseUrl = m_savedUrl;
        ApiTest::TearDown();
    }

    ts::FakeDatabaseServer database;

private:
    std::optional<QString> m_savedUrl;
};
