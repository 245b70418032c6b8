#pragma once

#include "app/blocs/authentication/authentication_bloc.h"
#include "tests/app/api/api_fixture.h"
#include "tests/app/config/in_memory_firebase.h"
#include "tests/app/helpers_ui/recorded_screens.h"

#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

// The fake API of ApiTest under the Lindmar configuration, whose Firebase app
// keeps its database in memory, with every screen recorded.
class AuthenticationTest : public ApiTest {
public:
    // The sample user "41", stored as signed in.
    static void signIn();

protected:
    void SetUp() override;
    void TearDown() override;

    [[nodiscard]] static bool signedIn();
    // This installation's device id, in a folder of the test's own.
    [[nodiscard]] static QString deviceId();
    // The text of "userLogins"/`userId` in the database; none when absent.
    [[nodiscard]] static std::optional<QString> loginDevice(const QString& userId = QStringLiteral("41"));

    // Sends `event` and waits until `count` states have come since.
    [[nodiscard]] static std::vector<AuthenticationState> statesAfter(AuthenticationBloc& bloc,
                                                                      AuthenticationEvent event, std::size_t count);

    // The root navigator's stack, bottom first, each screen by name.
    [[nodiscard]] static QStringList stack();
    [[nodiscard]] qsizetype openingsShown() const;

    fixture::RecordedScreens screens;

private:
    std::optional<fixture::InMemoryFirebase> m_firebase;
    QTemporaryDir m_deviceDir;
};

// Shows a failure by its text (the other states print by name).
void PrintTo(const AuthenticationFailed& state, std::ostream* out);
