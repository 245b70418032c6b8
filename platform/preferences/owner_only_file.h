#pragma once

#include <QString>

namespace preferences {

// Makes `folder` (and its parents when missing) and gives it mode 0700.
// Throws OpenError.
void makeOwnerOnlyFolder(const QString& folder);

// Makes `path` an empty file of mode 0600 when missing (created with that
// mode, so it is never readable by others) and gives an existing one that
// mode. Throws OpenError, also when `path` is not a file.
void makeOwnerOnlyFile(const QString& path);

} // namespace preferences
