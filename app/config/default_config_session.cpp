#include "app/config/default_config.h"

#include "app/api/network_helper.h"
#include "app/api/session_cookie_jar.h"
#include "app/config/flavor_config.h"
#include "app/config/flavor_firebase.h"
#include "app/config/session_watch.h"
#include "app/core/errors/error_logger.h"
#include "app/helpers/download_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/courses/my_course_data.h"
#include "app/storage/account_traces.h"
#include "app/storage/local_repo.h"
#include "app/storage/session_generation.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/crashlytics/firebase_crashlytics.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"

#include <QPointer>

#include <exception>
#include <optional>
#include <stdexcept>

namespace {

QString describe(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

// The store saves a failed wipe again and, failing that, deletes its file; a
// wipe that still reached no file, which would bring the signed-out account
// back at the next start, is reported as an uncaught error.
QCoro::Task<> awaitWipe(LocalRepo::Persisted wipe)
{
    const bool saved = co_await wipe;
    if (!saved) {
        throw std::runtime_error("the wipe of the stored data could not be saved");
    }
}

QCoro::Task<> reportingFailure(QCoro::Task<> step)
{
    try {
        co_await std::move(step);
    } catch (...) {
        tk::reportUncaught(std::current_exception());
    }
}

} // namespace

bool DefaultConfig::getDownlaodClear()
{
    try {
        const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
        return !configuration || isNotZero(configuration->basicRemoteConfig.REMOVE_DOWNLOAD_ON_LOGOUT);
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Unreadable configuration, downloads go at logout: ") + describe(error));
        return true;
    }
}

QCoro::Task<> DefaultConfig::endSession(bool dropDownloads)
{
    // First, so that a forced logout cannot be reported while this one runs.
    SessionWatch::stop();
    // Before anything is wiped: what a request of the ending session brings
    // back after this is stored nowhere.
    SessionGeneration::raise();
    // Each step's failure goes to the uncaught-error handler and the steps
    // after it still run. The wipe is in the store's memory copy when
    // clearData returns; only its save is left to wait for.
    std::optional<QCoro::Task<>> wipe;
    tk::guarded(
        [dropDownloads, &wipe] { wipe.emplace(reportingFailure(awaitWipe(LocalRepo().clearData(dropDownloads)))); });
    // With the records, their tasks and files go.
    std::optional<QCoro::Task<>> downloads;
    tk::guarded([dropDownloads, &downloads] {
        downloads.emplace(reportingFailure(DownloadHelper::clearDownloads(dropDownloads)));
    });
    SessionCookieJar::clearAll();
    // The image cache, the web pages' profile and whatever else registered.
    AccountTraces::clearAll();
    tk::guarded([] { flavorFirebaseApp().crashlytics().setUserIdentifier(QString()); });
    tk::guarded([] { firebaseLogout(); });
    FlavorConfig& config = FlavorConfig::instance();
    config.guestMode = false;
    config.testMode = false;
    if (wipe) {
        co_await std::move(*wipe);
    }
    if (downloads) {
        co_await std::move(*downloads);
    }
}

QCoro::Task<> DefaultConfig::firebaseLogin()
{
    const QPointer<firebase::FirebaseAuth> auth = &flavorFirebaseApp().auth();
    if (auth->currentUser()) {
        dLog(QStringLiteral("Already signed in to Firebase"));
        co_return;
    }
    const SessionFence session;
    const QString customToken = co_await NetworkHelper().getFirebaseAuthToken();
    // A sign-out meanwhile: the token is the previous user's.
    if (!auth || !session.holds()) {
        co_return;
    }
    try {
        co_await auth->signInWithCustomToken(customToken);
        dLog(QStringLiteral("Signed in to Firebase"));
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Firebase sign-in failed: ") + describe(error));
    }
}

void DefaultConfig::setCrashlyticsUser()
{
    try {
        flavorFirebaseApp().crashlytics().setUserIdentifier(LocalRepo().getUserId());
    } catch (const std::exception& error) {
        dLog(QStringLiteral("Crash reporting user not set: ") + describe(error));
    }
}

void DefaultConfig::firebaseLogout()
{
    flavorFirebaseApp().auth().signOut();
}

void DefaultConfig::requestAndRegisterNotification()
{
    dLog(QStringLiteral("Push notifications cannot be registered on this platform"));
}

QCoro::Task<> DefaultConfig::handleMyCourses()
{
    try {
        const QString userId = LocalRepo().getUserId();
        if (userId.isEmpty()) {
            co_return;
        }
        tk::Json queries = tk::Json::object();
        queries["userid"] = userId;
        const SessionFence session;
        const QList<MyCourseData> courses = co_await NetworkHelper().getMyCourse(std::move(queries));
        if (!session.holds()) {
            dLog(QStringLiteral("My courses of an ended session dropped"));
            co_return;
        }
        (void)LocalRepo().setMyCourses(courses);
    } catch (const std::exception& error) {
        dLog(QStringLiteral("My courses not preloaded: ") + describe(error));
        ErrorLogger::log(AppErrorCode::startup_myCoursesPreloadFailed, tk::Json::object(), std::current_exception());
    }
}
