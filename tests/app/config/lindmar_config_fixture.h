#pragma once

#include "app/config/flavor_config.h"
#include "app/config/screen_request.h"

#include <QString>

#include <ostream>

namespace fixture {

// Where the run-time overrides point the API, the database and the Firebase
// sign-in while the configuration is built.
inline const QString kApiRoot = QStringLiteral("http://127.0.0.1:9/api/");
inline const QString kDatabaseRoot = QStringLiteral("http://127.0.0.1:9/db/");
inline const QString kIdentityToolkitRoot = QStringLiteral("http://127.0.0.1:9/identitytoolkit/");
inline const QString kSecureTokenRoot = QStringLiteral("http://[::1]:9/securetoken/");

// The drawer items the placement puts around the flavor's own.
inline const QString kSharedFirstItem = QStringLiteral("Shared first");
inline const QString kSharedLastItem = QStringLiteral("Shared last");

// The process-wide configuration, built on first use with the run-time
// roots overridden and a placement that wraps the flavor's drawer items in
// the two shared ones.
[[nodiscard]] FlavorConfig& lindmarConfig();

} // namespace fixture

// Shows a ScreenRequest as its screen and arguments, e.g. ChatScreen(true).
void PrintTo(const ScreenRequest& spec, std::ostream* out);
