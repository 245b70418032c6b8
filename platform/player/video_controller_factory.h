#pragma once

#include "platform/player/video_controller.h"

#include <functional>
#include <memory>

namespace player {

// libmpv and the FFmpeg beneath it take longer to load than the whole first
// screen, so the app does not link them: its video controllers come from the
// module VideoPlayer, loaded the first time a video is made. This is the one
// function the module exports; the caller owns the controller.
inline constexpr char kVideoControllerEntrySymbol[] = "lindmar_video_controller";
using VideoControllerEntry = VideoController* (*)(const VideoSource& source);

using VideoControllerFactory = std::function<std::unique_ptr<VideoController>(const VideoSource& source)>;

// A controller for `source` from the installed factory, or else from the
// module. Throws std::runtime_error, with the loader's reasons, when the
// module cannot be loaded.
[[nodiscard]] std::unique_ptr<VideoController> makeVideoController(const VideoSource& source);

// Replaces where controllers come from (tests hand in fakes, or the libmpv
// controller linked directly); an empty factory goes back to the module.
void setVideoControllerFactory(VideoControllerFactory factory);

} // namespace player
