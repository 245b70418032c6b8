#include "app/core/errors/app_error_codes.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

struct CodeRow {
    AppErrorCode code;
    int number;
    const char* name;
    AppErrorSeverity severity;
    bool userVisible;
    const char* message;
};

using enum AppErrorSeverity;

const CodeRow kRows[] = {{AppErrorCode::startup_reviewVersionFailed, 1002, "startup_reviewVersionFailed", fatal, true,
                          "checkForRemoteReviewVersion failed with an unhandled error."},
                         {AppErrorCode::startup_configNoCache, 1003, "startup_configNoCache", fatal, true,
                          "handleRemoteAppConfiguration failed and no valid local cache found."},
                         {AppErrorCode::startup_appSettingsNoCache, 1004, "startup_appSettingsNoCache", fatal, true,
                          "getAppSettings failed and no valid local cache found."},
                         {AppErrorCode::startup_configDegraded, 1005, "startup_configDegraded", degraded, true,
                          "handleRemoteAppConfiguration failed; launched using cached config."},
                         {AppErrorCode::startup_appSettingsDegraded, 1006, "startup_appSettingsDegraded", degraded,
                          true, "getAppSettings failed; launched using cached app-settings."},
                         {AppErrorCode::startup_myCoursesPreloadFailed, 1007, "startup_myCoursesPreloadFailed",
                          optional, false, "handleMyCourses preload failed during startup."},
                         {AppErrorCode::startup_socialLinksPreloadFailed, 1008, "startup_socialLinksPreloadFailed",
                          optional, false, "Social links JSON preload failed during startup."},
                         {AppErrorCode::startup_customSetupFailed, 1009, "startup_customSetupFailed", optional, false,
                          "handleCustomAppSetupRequirements failed during startup."},
                         {AppErrorCode::login_buildTextFieldNullCheck, 2001, "login_buildTextFieldNullCheck", fatal,
                          true, "Null check operator crash in _buildTextField on login screen."},
                         {AppErrorCode::login_showInputFieldError, 2002, "login_showInputFieldError", fatal, true,
                          "Unhandled exception inside _showInputField on login screen."},
                         {AppErrorCode::login_authBlocInitializationFailed, 2003, "login_authBlocInitializationFailed",
                          fatal, true, "AuthenticationBloc initialization failed in NewLoginOpening."},
                         {AppErrorCode::login_flavorConfigDidChangeDependenciesError, 2004,
                          "login_flavorConfigDidChangeDependenciesError", fatal, true,
                          "FlavorConfig access failed in didChangeDependencies."}};

TEST(AppErrors, EveryCodeCarriesItsNumberSeverityMessageAndVisibility)
{
    for (const CodeRow& row : kRows) {
        SCOPED_TRACE(row.name);
        const AppError error = AppErrors::of(row.code);
        EXPECT_EQ(number(row.code), row.number);
        EXPECT_EQ(error.code, row.code);
        EXPECT_EQ(error.severity, row.severity);
        EXPECT_EQ(error.message, QString::fromLatin1(row.message));
        EXPECT_EQ(error.userVisible, row.userVisible);
        EXPECT_EQ(error.crashlyticsReason(), QString::fromLatin1(row.name));
        EXPECT_EQ(error.toString(), QStringLiteral("[AppErrorCode.") % QString::fromLatin1(row.name) %
                                        QStringLiteral("] ") % QString::fromLatin1(row.message));
        const std::optional<QString> userText =
            row.userVisible ? std::optional(QStringLiteral("Error : ") % QString::number(row.number)) : std::nullopt;
        EXPECT_EQ(error.getUserMessage(), userText);
    }
}

TEST(AppErrors, TextFormsReadAsTheirNames)
{
    EXPECT_EQ(AppErrors::of(AppErrorCode::startup_configNoCache).getUserMessage(), QStringLiteral("Error : 1003"));
    EXPECT_EQ(AppErrors::of(AppErrorCode::startup_socialLinksPreloadFailed).getUserMessage(), std::nullopt);
    EXPECT_EQ(toString(AppErrorCode::startup_configDegraded), QStringLiteral("AppErrorCode.startup_configDegraded"));
    EXPECT_EQ(AppErrors::of(AppErrorCode::startup_configNoCache).toString(),
              QStringLiteral("[AppErrorCode.startup_configNoCache] handleRemoteAppConfiguration failed and no valid "
                             "local cache found."));
    EXPECT_EQ(name(fatal), QStringLiteral("fatal"));
    EXPECT_EQ(name(degraded), QStringLiteral("degraded"));
    EXPECT_EQ(name(optional), QStringLiteral("optional"));
}

TEST(AppErrors, ValuesOutsideTheTableAreRefused)
{
    const auto unknown = static_cast<AppErrorCode>(1001);
    EXPECT_THROW((void)AppErrors::of(unknown), std::invalid_argument);
    EXPECT_THROW((void)name(unknown), std::invalid_argument);
    EXPECT_THROW((void)name(static_cast<AppErrorSeverity>(7)), std::invalid_argument);
}

} // namespace
