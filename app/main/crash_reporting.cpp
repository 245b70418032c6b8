#include "app/main/crash_reporting.h"

#include "app/helpers/log_redaction.h"
#include "platform/firebase/crashlytics/firebase_crashlytics.h"
#include "toolkit/async/uncaught_error.h"

#include <QtGlobal>

void installCrashReporting(firebase::FirebaseCrashlytics& crashlytics)
{
    tk::setUncaughtErrorHandler([&crashlytics](std::exception_ptr error) {
        // C++ exceptions carry no stack, so the report has none.
        try {
            crashlytics.recordError(
                {.error = LogRedaction::redactText(QString::fromStdString(tk::describeError(error))), .fatal = true});
        } catch (const std::exception&) {
            // The handler runs where nothing may throw; a report that cannot
            // be written is lost, not the app.
            qWarning("Crash report could not be written");
        }
    });
}
