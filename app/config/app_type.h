#pragma once

#include <QString>

// The kind of app a build is; `quorvel` is the platform's own app kind.
enum class AppType { quorvel };

// "AppType." followed by the value's name.
[[nodiscard]] QString toString(AppType type);
