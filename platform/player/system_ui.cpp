/*
 * Records the wanted screen orientations and system overlays and returns them on request, without
 * applying them to a screen. The setters and getters share one process-wide record, and each
 * setter replaces its whole list.
 */
#include "platform/player/system_ui.h"

namespace player {
namespace {

// These initial values are what the getters return until a setter is called.
struct SystemUiRequests {
    QList<DeviceOrientation> orientations{DeviceOrientation::portraitUp, DeviceOrientation::portraitDown,
                                          DeviceOrientation::landscapeLeft, DeviceOrientation::landscapeRight};
    QList<SystemUiOverlay> overlays{SystemUiOverlay::top, SystemUiOverlay::bottom};
};

SystemUiRequests& requests()
{
    // Created on first use, so it is ready even for a caller that runs during static
    // initialisation.
    static SystemUiRequests recorded;
    return recorded;
}

} // namespace

void SystemUi::setPreferredOrientations(QList<DeviceOrientation> orientations)
{
    requests().orientations = std::move(orientations);
}

void SystemUi::setEnabledOverlays(QList<SystemUiOverlay> overlays)
{
    requests().overlays = std::move(overlays);
}

QList<DeviceOrientation> SystemUi::preferredOrientations()
{
    return requests().orientations;
}

QList<SystemUiOverlay> SystemUi::enabledOverlays()
{
    return requests().overlays;
}

} // namespace player
