#pragma once

namespace firebase {
class FirebaseCrashlytics;
}

// Records every error nobody caught (escaping a slot, a timer, a detached task
// or a screen's page build) with `crashlytics` as fatal; the app goes on.
// `crashlytics` must live as long as the process.
void installCrashReporting(firebase::FirebaseCrashlytics& crashlytics);
