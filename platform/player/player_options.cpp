/*
 * Builds the process-wide options on the first call and returns the same modifiable object on each
 * later one.
 */
#include "platform/player/player_options.h"

#include "platform/os/download_directory.h"

namespace player {

GlobalPlayerOptions& globalPlayerOptions()
{
    static GlobalPlayerOptions options = [] {
        GlobalPlayerOptions defaults;
        defaults.downloadDirectory = os::downloadDirectory();
        return defaults;
    }();
    return options;
}

} // namespace player
