#pragma once

#include "app/config/flavor_firebase.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "tests/app/firebase/database_fixture.h"
#include "tests/support/firebase/fake_auth_server.h"

#include <optional>

// The database in memory with the sample student "41" ("asha") signed in to
// the app and to Firebase, as the comment writes need.
class SignedInDatabaseTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_auth.emplace(FlavorConfig::instance().firebaseOptions->apiKey);
        firebase::FirebaseOptions& options = *FlavorConfig::instance().firebaseOptions;
        options.identityToolkitRoot = m_auth->root();
        options.secureTokenRoot = m_auth->root();
        m_auth->acceptCustomToken(QStringLiteral("custom-41"), QStringLiteral("41"));
        (void)ts::runTask(flavorFirebaseApp().auth().signInWithCustomToken(QStringLiteral("custom-41")));
    }

    void TearDown() override
    {
        flavorFirebaseApp().auth().signOut();
        DatabaseTest::TearDown();
        m_auth.reset();
    }

private:
    std::optional<ts::FakeAuthServer> m_auth;
};
