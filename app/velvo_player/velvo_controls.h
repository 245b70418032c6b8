#pragma once

#include <qcoro/qcorotask.h>

#include <optional>

// App's calls to the native player view, over the channel
// "velvo/method_channel". They reach whichever native view answers the
// channel, the most recently made one; App keeps no view id for them.
namespace VelvoControls {

// Whether the seek finished. An error answer of the view (no player, bad
// argument, view gone) is logged and gives false, and so does a null answer.
// Throws tk::MissingPluginException when no view ever answered the channel,
// tk::FormatError for an answer that is not a boolean, and whatever else the
// channel throws.
[[nodiscard]] QCoro::Task<bool> seekToTimestamp(double seconds);

// The playback position in seconds; none after an error answer (logged), a
// null answer, or when no view answers the channel. Throws tk::FormatError
// for an answer that is not a number, and whatever else the channel throws.
[[nodiscard]] QCoro::Task<std::optional<double>> getCurrentPlaybackTime();

} // namespace VelvoControls
