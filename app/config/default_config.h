#pragma once

#include "app/api/header_list.h"
#include "app/config/records/course_tab_ordering.h"
#include "app/config/records/nav_drawer_item.h"
#include "app/config/records/tile_type.h"
#include "app/config/screen_request.h"

#include <QList>
#include <QStringList>

#include <optional>

#include <qcoro/qcorotask.h>

class QWidget;
struct ConfigurationModel;
struct HalvorineData;
struct SecondaryHomeConfig;
struct SignInData;
struct TileModel;

// The app-wide modes and the review account. Review mode is test mode or
// guest mode; in it, requests of a signed-in user carry the review account's
// credentials, which are logged in once per process and kept in memory only.
class DefaultConfig final {
public:
    DefaultConfig() = delete;

    [[nodiscard]] static bool inReviewMode();

    // The drawer every flavor shares, with `flavorItems` after "Settings":
    // Home, My Zone, Invoices, Select Class, Settings, the flavor's items,
    // Rate, Share and Logout.
    [[nodiscard]] static QList<NavDrawerItem> navItems(QList<NavDrawerItem> flavorItems);
    // The built-in home tiles, made afresh on each call: one record per kind,
    // in the table's order, titled from `config`, each carrying the screen it
    // opens (default_config_tiles.cpp).
    [[nodiscard]] static QList<TileModel> defaultHomeTiles(const SecondaryHomeConfig& config);
    // The kinds left out of the built-in tiles in review mode.
    [[nodiscard]] static const QList<TileType>& paidTiles();
    // The screen a tile of the remote app settings opens, by its kind; none for
    // the kinds that open nothing. Writes the tile to the debug log.
    [[nodiscard]] static std::optional<ScreenRequest> getScreenByTileTypeForRemoteAppSettings(const TileModel& tile);
    // The catalogue a course-filter tile opens: the exam's filtered catalogue,
    // else the tile's folder, else the top of the folder tree.
    [[nodiscard]] static ScreenRequest getFolderFilterScreen(const TileModel& tile);
    // Opens `tile` over `context`: its carried screen, or for a remote tile
    // the screen of its kind; nothing when there is none. A web tile opens
    // outside the app when the remote configuration asks for that, with "No
    // URL found" for an empty link (widget code, default_config_tile_navigation.cpp).
    static QCoro::Task<> handleTilesNavigation(QWidget* context, TileModel tile);
    // The course tab set the flavor entry hands to FlavorConfig; made on
    // first use.
    [[nodiscard]] static const CourseTabOrdering& courseTabOrdering();

    // The platform's testers, from the build settings; compared exactly.
    [[nodiscard]] static const QStringList& testerEmails();
    [[nodiscard]] static const QStringList& testerPhoneNumbers();
    [[nodiscard]] static bool isTester(const SignInData& user);

    // Switch test mode on for a stored tester, and guest mode on for a
    // remembered guest login. Neither ever switches a mode off.
    static QCoro::Task<> checkForTestUser();
    static QCoro::Task<> checkForGuestUser();

    // Loads the remote configuration into FlavorConfig and caches it (unless
    // the session ended before the reply). When the server fails, or sends a
    // document that breaks its rules, the cached copy is used and a degraded
    // start reported; without one the no-cache start error is reported and
    // the server's error thrown.
    static QCoro::Task<> handleRemoteAppConfiguration();
    // Copies the course switches that features read from FlavorConfig.
    static void setConfigurationDataToFlavorConfig(const ConfigurationModel& configuration);
    // {"Referer": the configuration's player referer, or the build's default
    // media referer without one}.
    [[nodiscard]] static HeaderList getRefererHeader();

    // Hands a line of a player's or web page's log to the client-side log.
    static void configureClientSideLogger(const QString& line);

    // Moves the API roots and the Realtime Database to the institute chosen at
    // a multi-institute login, after storing its record; blank addresses
    // leave their fields as they were. Throws CipherError for an API URL that
    // does not decipher and std::invalid_argument for one that is not https,
    // in both cases before any field changed.
    static QCoro::Task<> setupHalvorineApp(HalvorineData institute);

    // {"Authorization": review token, "User-ID": review user id}. Logs the
    // review account in while either is blank; any failure of that login
    // throws GeneralException "Some error occured" and keeps nothing.
    [[nodiscard]] static QCoro::Task<HeaderList> getReviewCreds();

    // Signed-in services and logout (default_config_session.cpp; the two
    // that take a screen are widget code, in default_config_logout.cpp, and
    // link only into the widget half of the app).

    // Whether a logout drops the download records: true unless the remote
    // configuration's basic "REMOVE_DOWNLOAD_ON_LOGOUT" is exactly "0"; true
    // too without a readable configuration. Never throws.
    [[nodiscard]] static bool getDownlaodClear();
    // Ends the signed-in session without touching the screens, as every
    // sign-out path does: stops the session watch, raises the session
    // generation (so replies still on their way store nothing), wipes the
    // stored data (LocalRepo::clearData with `dropDownloads`, in memory at
    // once), empties the API clients' cookie jars and what registered with
    // AccountTraces (the image cache, the web pages' profile), clears the
    // crash reports' user, signs out of Firebase and switches guest and test
    // mode off, so that the next user to sign in is not taken for a reviewer.
    // Every step is started before it returns; the task it returns completes
    // once the wipe is saved as well, and never fails: a failing step goes to
    // the uncaught-error handler and the others still run. Callers that
    // report a logout done await it; the others detach it.
    static QCoro::Task<> endSession(bool dropDownloads);
    // endSession with getDownlaodClear(), then the flavor's welcome screen as
    // the only route on the navigator of `context`; returns endSession's task.
    // Throws std::logic_error when `context` has no navigator, after the
    // session's end has started.
    static QCoro::Task<> logOut(QWidget* context);
    // Starts the single-device session watch for the stored user, replacing
    // any running one; nothing without a stored user. Whether a forced logout
    // drops the downloads is decided now. When the account signs in on
    // another device: endSession, the message "Your account has been logged
    // into another device" and the opening screen as the only route, on
    // `context` while it lives, else on the app's navigator.
    static QCoro::Task<> manageUserLogin(QWidget* context);
    // Signs in to Firebase Authentication with a custom token from the server
    // unless a user is signed in already; nothing when the session ends while
    // the token is fetched. A failed token fetch throws; the sign-in's own
    // outcome is only logged.
    static QCoro::Task<> firebaseLogin();
    // Sets the crash reports' user to the stored user id; a failure is only
    // logged.
    static void setCrashlyticsUser();
    // Throws firebase::FirebaseException when the Firebase app cannot be made.
    static void firebaseLogout();
    // Push registration does not exist here: a debug line only.
    static void requestAndRegisterNotification();
    // Fetches the purchased courses of the stored user into the store; nothing
    // without a stored user id, and nothing stored when the session ends
    // before the reply. A failure is logged (not reported) and never thrown.
    static QCoro::Task<> handleMyCourses();
};
