#pragma once

#include "toolkit/json/json.h"

#include <qcoro/qcorotask.h>

// The records the methods give, by endpoint group (the same groups as the
// method declarations below).
// Configuration and settings.
struct ConfigurationModel;
struct RemoteFirebaseData;
// Account and video.
struct SignInData;
// Course catalogue, folder courses and class lists.
struct UserProfile;
// Home, library and store, live and free classes.
// Tests: catalogue, test pass, attempt, test maker and results.
// Payments, OMR tests, quizzes and subjective tests, community and support.

// One coroutine per call of the platform's API. Each sends its request
// through the shared MainNetworkClient, accepts only status 200 and turns the
// reply into the caller's record. Failures: FetchDataException for a
// transport error, BadRequestException for any other status (its text the
// reason phrase unless the method says otherwise), tk::FormatError for a 200
// reply of another shape. Holds no state: make one wherever needed.
//
// Parameter maps are JSON objects; their members go out in the caller's
// order.
class NetworkHelper final {
public:
    // Account (network_helper_accounts.cpp).

    // The review account's login, sent without review headers so it never
    // asks for itself. Another status: CustomException with an empty text.
    [[nodiscard]] QCoro::Task<SignInData> reviewUserLogin(tk::Json body) const;

    // Video (network_helper_video.cpp).

    // Course catalogue (network_helper_catalogue.cpp).

    // "userid": the signed-in user's full profile, from the first element of
    // the reply's "data" list.
    [[nodiscard]] QCoro::Task<UserProfile> getUserProfile(tk::Json queries) const;

    // Folder courses and content (network_helper_folder_courses.cpp).

    // Course class lists (network_helper_class_lists.cpp).

    // Home (network_helper_home.cpp).

    // Library, store and documents (network_helper_library.cpp).

    // Live and free classes (network_helper_live.cpp).

    // Test catalogue and test pass (network_helper_test_catalogue.cpp).

    // Test attempt and test maker (network_helper_test_attempt.cpp).

    // Test results (network_helper_test_results.cpp).

    // Payments and orders (network_helper_payments.cpp).

    // OMR tests, quizzes and subjective tests (network_helper_quizzes.cpp).

    // Community and support (network_helper_community.cpp).

    // Configuration and settings (network_helper_settings.cpp).

    // The remote configuration; any rule the document breaks throws
    // tk::FormatError.
    [[nodiscard]] QCoro::Task<ConfigurationModel> getConfiguration() const;

    // Stores the social-links URL and, when the app takes its home tiles and
    // drawer from the server (and not in review mode), brings the
    // app-settings document up to date. Never throws: false means there are
    // no usable app settings, and a failure with cached tiles is reported as
    // a degraded start and gives true.
    [[nodiscard]] QCoro::Task<bool> getAppSettings() const;

    // Downloads the app-settings document at `url` (the stored URL when
    // blank) unless the same URL's tiles are cached. Falls back to the API
    // root's copy when the download gets no answer; a status other than 200
    // throws BadRequestException.
    [[nodiscard]] QCoro::Task<bool> handleAppSettingsJson(QString url) const;

    // "client_api_url", "linked_course_id": the linked institute's Firebase
    // settings, asked of the app's own root.
    [[nodiscard]] QCoro::Task<RemoteFirebaseData> getClientFirebaseDetails(tk::Json queries) const;

    // The custom token that signs the user in to the Realtime Database.
    [[nodiscard]] QCoro::Task<QString> getFirebaseAuthToken() const;

private:
    [[nodiscard]] QCoro::Task<bool> appSettingsFallback() const;
};
