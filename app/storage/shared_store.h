#pragma once

#include <QString>

namespace preferences {
class PreferencesStore;
}

// The one handle on the preferences store that every LocalRepo shares. It is
// opened by the first use and then held for the life of the process; pending
// writes are saved when the application object goes. A failed open is kept:
// that use and every later one fail with the same error, since the handle is
// made only once.
class SharedStore final {
public:
    SharedStore() = delete;

    // Throws the open failure (preferences::OpenError).
    [[nodiscard]] static preferences::PreferencesStore& get();

    // For tests only. Closes the handle, saving what is pending, and forgets a
    // failed open, so that the next use opens the file at `path` (every later
    // one too, until the next call).
    static void useFileForTesting(const QString& path);
    // For tests only. Closes the handle, saving what is pending, as a restart
    // would: the next use opens the same file again.
    static void closeForTesting();
};
