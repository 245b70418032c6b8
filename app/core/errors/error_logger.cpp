#include "app/core/errors/error_logger.h"

#include "app/config/flavor_config.h"
#include "app/helpers/log_redaction.h"
#include "app/helpers/logging_helper.h"
#include "platform/firebase/app/firebase_app.h"
#include "platform/firebase/crashlytics/firebase_crashlytics.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/text/dart_text.h"

namespace {

// Errors may quote a request (its fields or headers): their secrets go.
QString textOf(const std::exception_ptr& error)
{
    return LogRedaction::redactText(QString::fromStdString(tk::describeError(error)));
}

// The crash reports of the Firebase app the common start made under the
// flavor's alias. Throws when there is no such app (yet).
firebase::FirebaseCrashlytics& flavorCrashlytics()
{
    return firebase::FirebaseApp::app(FlavorConfig::instance().alias.value_or(QString())).crashlytics();
}

// Started detached, as all work nobody waits for; the layer writes at once, so
// the report is stored by the time log() returns. Whatever fails in here,
// finding the app included, is dropped after a debug line: a report that
// cannot be written must not come back as another crash.
QCoro::Task<> report(AppError appError, tk::Json context, std::exception_ptr error, std::optional<QString> stackTrace)
{
    try {
        firebase::FirebaseCrashlytics& crashlytics = flavorCrashlytics();
        crashlytics.setCustomKey(QStringLiteral("error_code"), name(appError.code));
        crashlytics.setCustomKey(QStringLiteral("severity"), name(appError.severity));
        const tk::Json redacted = LogRedaction::redact(std::move(context));
        if (redacted.is_object()) {
            for (const auto& [key, value] : redacted.items())
                crashlytics.setCustomKey(QString::fromStdString(key), LogRedaction::redactText(tk::dartText(value)));
        }
        crashlytics.recordError({.error = error ? textOf(error) : appError.message,
                                 .reason = appError.crashlyticsReason(),
                                 .stackTrace = stackTrace.value_or(QString()),
                                 .fatal = appError.severity == AppErrorSeverity::fatal});
    } catch (...) {
        dLog(QStringLiteral("[ErrorLogger] Crashlytics reporting failed: ") % textOf(std::current_exception()));
    }
    co_return;
}

} // namespace

namespace ErrorLogger {

void log(AppErrorCode code, tk::Json context, std::exception_ptr error, std::optional<QString> stackTrace)
{
    const AppError appError = AppErrors::of(code);
    QString line = QStringLiteral("[ErrorLogger] ") % appError.message;
    if (error)
        line += QStringLiteral(" | Error: ") % textOf(error);
    dLog(line);
    if (appError.severity == AppErrorSeverity::optional)
        return;
    tk::detach(report(appError, std::move(context), std::move(error), std::move(stackTrace)));
}

} // namespace ErrorLogger
