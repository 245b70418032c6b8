/*
 * Sets up a configuration, its database and a signed-in student for each test, and gives tests
 * short blocking calls to write and read nodes by path. Writes that the code under test does not
 * await are checked with eventually, others with valueAt.
 */
#pragma once

#include "app/firebase/firebase_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "platform/firebase/database/value_listener.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/config/in_memory_firebase.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/support/wait.h"
#include "toolkit/json/json.h"

#include <optional>

// The Lindmar configuration with its database in memory and the sample
// student "41" (user name "asha") signed in.
class DatabaseTest : public ApiTest {
protected:
    void SetUp() override
    {
        FlavorConfig& config = fixture::lindmarConfig();
        ApiTest::SetUp();
        m_firebase.emplace(config);
        (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
    }

    void TearDown() override
    {
        // Taken down in the reverse of SetUp: the database goes while the base fixture is still
        // up.
        m_firebase.reset();
        ApiTest::TearDown();
    }

    [[nodiscard]] static firebase::DatabaseReference at(const QString& path)
    {
        return FirebaseHelper().staticDatabaseReference().child(path);
    }
    static void put(const QString& path, tk::Json value) { ts::runTask(at(path).set(std::move(value))); }
    [[nodiscard]] static tk::Json valueAt(const QString& path) { return ts::runTask(at(path).get()).value(); }
    // Waits until `path` holds `expected`; false when it never does.
    [[nodiscard]] static bool eventually(const QString& path, const tk::Json& expected)
    {
        // The whole node must be equal, so an extra child fails as well; tk::Json() as `expected`
        // stands for a node that is not there.
        return ts::waitFor([&] { return valueAt(path) == expected; });
    }

private:
    std::optional<fixture::InMemoryFirebase> m_firebase;
};
