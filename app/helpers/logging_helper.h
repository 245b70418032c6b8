#pragma once

#include <QString>

// The app's debug log. It does nothing in every build: callers still build
// their message, and no behaviour may depend on it.
void dLog(const QString& message);
