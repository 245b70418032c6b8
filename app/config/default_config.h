#pragma once

#include "app/api/header_list.h"

#include <QStringList>

#include <qcoro/qcorotask.h>

struct ConfigurationModel;
struct HalvorineData;
struct SignInData;

// The app-wide modes and the review account. Review mode is test mode or
// guest mode; in it, requests of a signed-in user carry the review account's
// credentials, which are logged in once per process and kept in memory only.
class DefaultConfig final {
public:
    DefaultConfig() = delete;

    [[nodiscard]] static bool inReviewMode();

    // The platform's testers, from the build settings; compared exactly.
    [[nodiscard]] static const QStringList& testerEmails();
    [[nodiscard]] static const QStringList& testerPhoneNumbers();
    [[nodiscard]] static bool isTester(const SignInData& user);

    // Switch test mode on for a stored tester, and guest mode on for a
    // remembered guest login. Neither ever switches a mode off.
    static QCoro::Task<> checkForTestUser();
    static QCoro::Task<> checkForGuestUser();

    // Loads the remote configuration into FlavorConfig and caches it. When the
    // server fails, the cached copy is used and a degraded start reported;
    // without one the no-cache start error is reported and the server's error
    // thrown.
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
};
