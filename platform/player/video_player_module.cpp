// The module VideoPlayer (video_controller_factory.h): the libmpv video
// controller behind the one exported function.
#include "platform/player/mpv_video_controller.h"
#include "platform/player/video_controller_factory.h"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT player::VideoController* lindmar_video_controller(const player::VideoSource& source)
{
    static_assert(std::is_same_v<decltype(&lindmar_video_controller), player::VideoControllerEntry>);
    return new player::MpvVideoController(source);
}
