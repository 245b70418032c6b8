#include "app/core/errors/error_logger.h"

#include "tests/app/core/errors/recorded_crash_reports.h"
#include "tests/support/qt_printers.h"
#include "tests/support/uncaught_errors.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const tk::Json kNoContext = tk::Json::object();

std::exception_ptr failure(const char* message)
{
    return std::make_exception_ptr(std::runtime_error(message));
}

class ErrorLoggerTest : public ::testing::Test {
protected:
    [[nodiscard]] QStringList reports() const { return m_reports.files(); }
    [[nodiscard]] tk::Json lastReport() const { return m_reports.last(); }
    void blockReportDirectory() const { m_reports.blockDirectory(); }
    void removeApp() const { m_reports.removeApp(); }

private:
    RecordedCrashReports m_reports;
};

TEST_F(ErrorLoggerTest, OptionalCodesReachNoCrashReport)
{
    for (AppErrorCode code : {AppErrorCode::startup_myCoursesPreloadFailed,
                              AppErrorCode::startup_socialLinksPreloadFailed, AppErrorCode::startup_customSetupFailed})
        ErrorLogger::log(code, {{"step", "preload"}}, failure("offline"), QStringLiteral("#0 preload"));
    EXPECT_TRUE(reports().isEmpty());

    // Not even their keys were set.
    ErrorLogger::log(AppErrorCode::startup_configDegraded);
    EXPECT_EQ(lastReport()["customKeys"],
              tk::Json({{"error_code", "startup_configDegraded"}, {"severity", "degraded"}}));
}

TEST_F(ErrorLoggerTest, DegradedWithoutAnErrorRecordsTheDeveloperMessageAsNotFatal)
{
    ErrorLogger::log(AppErrorCode::startup_configDegraded,
                     {{"cached_config_available", false}, {"attempts", 2}, {"source", "remote"}});
    ASSERT_EQ(reports().size(), 1);
    tk::Json report = lastReport();
    EXPECT_EQ(report["fatal"], false);
    EXPECT_EQ(report["reason"], "startup_configDegraded");
    EXPECT_EQ(report["error"], "handleRemoteAppConfiguration failed; launched using cached config.");
    EXPECT_EQ(report["stackTrace"], "");
    EXPECT_EQ(report["customKeys"], tk::Json({{"attempts", "2"},
                                              {"cached_config_available", "false"},
                                              {"error_code", "startup_configDegraded"},
                                              {"severity", "degraded"},
                                              {"source", "remote"}}));
}

TEST_F(ErrorLoggerTest, FatalCodesRecordTheErrorAndStackAsFatal)
{
    for (AppErrorCode code : {AppErrorCode::startup_reviewVersionFailed, AppErrorCode::startup_configNoCache,
                              AppErrorCode::startup_appSettingsNoCache, AppErrorCode::login_buildTextFieldNullCheck,
                              AppErrorCode::login_showInputFieldError, AppErrorCode::login_authBlocInitializationFailed,
                              AppErrorCode::login_flavorConfigDidChangeDependenciesError}) {
        const AppError expected = AppErrors::of(code);
        SCOPED_TRACE(expected.crashlyticsReason().toStdString());
        ErrorLogger::log(code, kNoContext, failure("socket closed"), QStringLiteral("#0 load\n#1 start"));
        tk::Json report = lastReport();
        EXPECT_EQ(report["fatal"], true);
        EXPECT_EQ(report["reason"], expected.crashlyticsReason().toStdString());
        EXPECT_EQ(report["error"], "socket closed");
        EXPECT_EQ(report["stackTrace"], "#0 load\n#1 start");
        EXPECT_EQ(report["customKeys"]["error_code"], expected.crashlyticsReason().toStdString());
        EXPECT_EQ(report["customKeys"]["severity"], "fatal");
    }
}

TEST_F(ErrorLoggerTest, LaterReportsOverwriteTheirKeysAndKeepEarlierContextKeys)
{
    ErrorLogger::log(AppErrorCode::startup_appSettingsDegraded, {{"cached_settings_available", true}});
    ErrorLogger::log(AppErrorCode::startup_appSettingsNoCache, {{"status", 500}});
    EXPECT_EQ(lastReport()["customKeys"], tk::Json({{"cached_settings_available", "true"},
                                                    {"error_code", "startup_appSettingsNoCache"},
                                                    {"severity", "fatal"},
                                                    {"status", "500"}}));
}

TEST_F(ErrorLoggerTest, AReportThatCannotBeMadeIsDroppedQuietly)
{
    const ts::UncaughtErrors uncaught;

    blockReportDirectory();
    EXPECT_NO_THROW(ErrorLogger::log(AppErrorCode::startup_configNoCache, kNoContext, failure("first")));

    removeApp();
    EXPECT_NO_THROW(ErrorLogger::log(AppErrorCode::startup_configNoCache, kNoContext, failure("second")));

    EXPECT_EQ(uncaught.count(), 0);
}

} // namespace

namespace {

TEST_F(ErrorLoggerTest, PasswordsCodesAndTokensNeverReachACrashReport)
{
    ErrorLogger::log(AppErrorCode::login_showInputFieldError,
                     {{"screen", "Login"},
                      {"password", "hunter22"},
                      {"Authorization", "tok-1"},
                      {"request", {{"otp", "4321"}, {"email", "asha@example.com"}}},
                      {"line", "devicetoken=push-9&User-ID: 41"}},
                     failure("refused: {email: asha, newpassword: s3cret, token: t0k}"));
    const std::string report = lastReport().dump();
    for (const char* secret : {"hunter22", "tok-1", "4321", "push-9", "s3cret", "t0k"})
        EXPECT_EQ(report.find(secret), std::string::npos) << secret;
    EXPECT_NE(report.find("asha@example.com"), std::string::npos) << "other members stay";
    EXPECT_EQ(lastReport()["customKeys"]["password"], "[redacted]");
}

} // namespace
