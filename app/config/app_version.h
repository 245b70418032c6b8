#pragma once

#include <qcoro/qcorotask.h>

// The running app's version number (FlavorConfig::appVersion), derived once
// per process from the package information: "1.2.3" gives 123.

// Reads the package information when the number is not known yet, keeps the
// number, and gives it. Fails when the package information cannot be read;
// a later call tries again.
[[nodiscard]] QCoro::Task<int> getAppVersion();

// Starts filling the number when it is not known yet, without waiting; a
// failure leaves it unknown and goes to the uncaught-error handler.
void setAppVersion();
