#pragma once

#include <QString>

namespace os {

// The folder downloaded course material is kept in: <app data>/downloads.
// Local media is played only from inside it.
[[nodiscard]] QString downloadDirectory();

} // namespace os
