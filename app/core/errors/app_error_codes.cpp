/*
 * Describes failures from one constant table that ties each code to its name, severity, visibility
 * and developer message. `AppErrors::of` copies a row into a self-contained `AppError`, whose
 * methods then build the user, crash-report and log texts. Names are looked up in the table again
 * each time, while visibility and message come from the value itself.
 */
#include "app/core/errors/app_error_codes.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

// The pointers refer to string literals, so rows can be compile-time constants and never dangle.
struct CodeEntry {
    AppErrorCode code;
    const char* name;
    AppErrorSeverity severity;
    bool userVisible;
    const char* message;
};

using enum AppErrorSeverity;

// Each enumerator needs a row here: the compiler doesn't notice a missing one, and its lookup then
// throws at run time.
constexpr std::array kErrorCodes{
    CodeEntry{AppErrorCode::startup_reviewVersionFailed, "startup_reviewVersionFailed", fatal, true,
              "checkForRemoteReviewVersion failed with an unhandled error."},
    CodeEntry{AppErrorCode::startup_configNoCache, "startup_configNoCache", fatal, true,
              "handleRemoteAppConfiguration failed and no valid local cache found."},
    CodeEntry{AppErrorCode::startup_appSettingsNoCache, "startup_appSettingsNoCache", fatal, true,
              "getAppSettings failed and no valid local cache found."},
    CodeEntry{AppErrorCode::startup_configDegraded, "startup_configDegraded", degraded, true,
              "handleRemoteAppConfiguration failed; launched using cached config."},
    CodeEntry{AppErrorCode::startup_appSettingsDegraded, "startup_appSettingsDegraded", degraded, true,
              "getAppSettings failed; launched using cached app-settings."},
    CodeEntry{AppErrorCode::startup_myCoursesPreloadFailed, "startup_myCoursesPreloadFailed", optional, false,
              "handleMyCourses preload failed during startup."},
    CodeEntry{AppErrorCode::startup_socialLinksPreloadFailed, "startup_socialLinksPreloadFailed", optional, false,
              "Social links JSON preload failed during startup."},
    CodeEntry{AppErrorCode::startup_customSetupFailed, "startup_customSetupFailed", optional, false,
              "handleCustomAppSetupRequirements failed during startup."},
    CodeEntry{AppErrorCode::login_buildTextFieldNullCheck, "login_buildTextFieldNullCheck", fatal, true,
              "Null check operator crash in _buildTextField on login screen."},
    CodeEntry{AppErrorCode::login_showInputFieldError, "login_showInputFieldError", fatal, true,
              "Unhandled exception inside _showInputField on login screen."},
    CodeEntry{AppErrorCode::login_authBlocInitializationFailed, "login_authBlocInitializationFailed", fatal, true,
              "AuthenticationBloc initialization failed in NewLoginOpening."},
    CodeEntry{AppErrorCode::login_flavorConfigDidChangeDependenciesError,
              "login_flavorConfigDidChangeDependenciesError", fatal, true,
              "FlavorConfig access failed in didChangeDependencies."}};

// Linear search by code; the reference stays valid for the whole run, since the table is static.
const CodeEntry& entryOf(AppErrorCode code)
{
    const auto* entry = std::ranges::find(kErrorCodes, code, &CodeEntry::code);
    if (entry == kErrorCodes.end())
        throw std::invalid_argument("unknown AppErrorCode " + std::to_string(number(code)));
    return *entry;
}

} // namespace

QString name(AppErrorCode code)
{
    return QString::fromLatin1(entryOf(code).name);
}

QString toString(AppErrorCode code)
{
    return QStringLiteral("AppErrorCode.") % name(code);
}

QString name(AppErrorSeverity severity)
{
    switch (severity) {
    case fatal:
        return QStringLiteral("fatal");
    case degraded:
        return QStringLiteral("degraded");
    case optional:
        return QStringLiteral("optional");
    }
    // Reached only by a value cast from outside the enumerators.
    throw std::invalid_argument("unknown AppErrorSeverity " + std::to_string(static_cast<int>(severity)));
}

// Code 1003 is visible and gives "Error : 1003"; 1007 is not and gives nullopt.
std::optional<QString> AppError::getUserMessage() const
{
    if (!userVisible)
        return std::nullopt;
    return QStringLiteral("Error : ") % QString::number(number(code));
}

QString AppError::crashlyticsReason() const
{
    return name(code);
}

QString AppError::toString() const
{
    // The `::` is required, because the member `toString` hides the free function of that name.
    return u'[' % ::toString(code) % QStringLiteral("] ") % message;
}

namespace AppErrors {

// Throws through `entryOf` before anything is built.
AppError of(AppErrorCode code)
{
    const CodeEntry& entry = entryOf(code);
    // `fromLatin1` copies the text, so table messages must stay within Latin-1.
    return {.code = code,
            .severity = entry.severity,
            .message = QString::fromLatin1(entry.message),
            .userVisible = entry.userVisible};
}

} // namespace AppErrors
