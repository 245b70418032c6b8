#pragma once

#include <QString>
#include <QStringList>

class QLibrary;

namespace tk {

// The app's own libraries (App and the parts it loads when first used) sit
// beside the toolkit library: together in the build folder, or in the
// library folder of an installed tree. Beside the executable and in its
// ../lib are looked at too.
[[nodiscard]] QStringList appLibraryFolders();

// Loads the library `baseName` ("AppWeb" for libAppWeb.so) from the first of
// appLibraryFolders() that has one. The library is never unloaded: its code
// stays in use until the process ends. nullptr when none loads, with each
// try's reason added to `errors`.
[[nodiscard]] QLibrary* loadAppLibrary(const QString& baseName, QStringList& errors);

} // namespace tk
