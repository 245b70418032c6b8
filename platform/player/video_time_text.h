#pragma once

#include <QString>

namespace player {

// A time on a video's controls: minutes and seconds as two digits each, with
// the hours in front only from an hour on ("01:15", "01:02:05"). Anything
// below 0 or not finite reads as 0.
[[nodiscard]] QString videoTimeText(double seconds);

} // namespace player
