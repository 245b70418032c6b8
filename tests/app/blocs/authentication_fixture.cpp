/*
 * Sets up the config, fake API server, Firebase and device id that authentication tests run on,
 * and supplies their helpers. statesAfter() drives the bloc; the others read storage, the database
 * or the navigator directly, so a test can compare what the bloc announced with what it really
 * did.
 */
#include "tests/app/blocs/authentication_fixture.h"

#include "app/config/flavor_config.h"
#include "app/config/flavor_firebase.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/storage/local_repo.h"
#include "app/storage/utility.h"
#include "platform/firebase/database/database_reference.h"
#include "platform/firebase/database/firebase_database.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/app/models/accounts/account_samples.h"
#include "tests/support/run_task.h"
#include "toolkit/bloc/bloc_recorder.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/navigation/route.h"
#include "toolkit/text/dart_text.h"

#include <algorithm>

// The config comes first because Firebase is built from it, after the base class has done its own
// set-up.
void AuthenticationTest::SetUp()
{
    FlavorConfig& config = fixture::lindmarConfig();
    ApiTest::SetUp();
    m_firebase.emplace(config);
    // Keeps the id in the test's own directory, apart from any real installation's.
    Utility::useDeviceIdFileForTesting(m_deviceDir.filePath(QStringLiteral("device_id")));
}

// Undoes the set-up in reverse: Firebase goes before the base class.
void AuthenticationTest::TearDown()
{
    m_firebase.reset();
    ApiTest::TearDown();
}

// Writes the record directly, without a login request.
void AuthenticationTest::signIn()
{
    (void)LocalRepo().setUserData(SignInData::fromJson(samples::signInDataJson()));
}

QString AuthenticationTest::deviceId()
{
    return ts::runTask(Utility().getDeviceId());
}

bool AuthenticationTest::signedIn()
{
    return LocalRepo().getUserData().has_value();
}

std::optional<QString> AuthenticationTest::loginDevice(const QString& userId)
{
    const firebase::DataSnapshot login =
        ts::runTask(flavorFirebaseApp().database().reference(QStringLiteral("userLogins")).child(userId).get());
    if (!login.exists())
        return std::nullopt;
    return tk::dartText(login.value());
}

// The recorder subscribes before the event is added, so the first state isn't missed. If the wait
// runs out, the states seen so far are returned and the caller's comparison fails.
std::vector<AuthenticationState> AuthenticationTest::statesAfter(AuthenticationBloc& bloc, AuthenticationEvent event,
                                                                 std::size_t count)
{
    const tk::BlocRecorder<AuthenticationState> recorder(bloc);
    bloc.add(std::move(event));
    (void)ts::waitFor([&recorder, count] { return recorder.states().size() >= count; });
    return recorder.states();
}

// Empty when there is no navigator.
QStringList AuthenticationTest::stack()
{
    QStringList names;
    if (const tk::Navigator* navigator = tk::rootNavigatorKey().currentState()) {
        for (const tk::Route* route : navigator->routes())
            names.append(route->content()->objectName());
    }
    return names;
}

qsizetype AuthenticationTest::openingsShown() const
{
    return std::count_if(screens.requests().cbegin(), screens.requests().cend(),
                         [](const ScreenRequest& request) { return request.id == ScreenId::Opening; });
}

// Found by GoogleTest when it prints a failed comparison; the quotes make leading spaces visible.
void PrintTo(const AuthenticationFailed& state, std::ostream* out)
{
    *out << '"' << state.message.toStdString() << '"';
}
