#pragma once

#include <QString>

#include <optional>

// How much a failure takes away: a fatal one stops the start or the login, a
// degraded one lets the app run on cached data, an optional one loses only a
// preload or an extra step.
enum class AppErrorSeverity { fatal, degraded, optional };

// The start-up and login failures the user is told about in a short, stable
// form. Each value is the code's own number, the one the user sees.
enum class AppErrorCode {
    startup_reviewVersionFailed = 1002,
    startup_configNoCache = 1003,
    startup_appSettingsNoCache = 1004,
    startup_configDegraded = 1005,
    startup_appSettingsDegraded = 1006,
    startup_myCoursesPreloadFailed = 1007,
    startup_socialLinksPreloadFailed = 1008,
    startup_customSetupFailed = 1009,
    login_buildTextFieldNullCheck = 2001,
    login_showInputFieldError = 2002,
    login_authBlocInitializationFailed = 2003,
    login_flavorConfigDidChangeDependenciesError = 2004
};

[[nodiscard]] constexpr int number(AppErrorCode code)
{
    return static_cast<int>(code);
}

// The names below throw std::invalid_argument for a value that is not one of
// the enumerators.

// The value's name, such as "startup_configNoCache".
[[nodiscard]] QString name(AppErrorCode code);
// "AppErrorCode." followed by the value's name.
[[nodiscard]] QString toString(AppErrorCode code);
// "fatal", "degraded" or "optional".
[[nodiscard]] QString name(AppErrorSeverity severity);

// One failure as AppErrors::of describes it; a plain value nobody keeps.
struct AppError {
    AppErrorCode code;
    AppErrorSeverity severity;
    // For developers: the debug log and crash reports.
    QString message;
    bool userVisible;

    // "Error : " and the code's number when the user is to be told; otherwise
    // none, and the message helpers then show nothing.
    [[nodiscard]] std::optional<QString> getUserMessage() const;
    // The code's name.
    [[nodiscard]] QString crashlyticsReason() const;
    // "[AppErrorCode.<name>] " followed by the developer message.
    [[nodiscard]] QString toString() const;

    bool operator==(const AppError&) const = default;
};

namespace AppErrors {

// The code's severity, developer message and visibility. Throws
// std::invalid_argument for a value that is not one of the enumerators.
[[nodiscard]] AppError of(AppErrorCode code);

} // namespace AppErrors
