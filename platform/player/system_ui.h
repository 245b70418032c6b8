#pragma once

#include <QList>

namespace player {

enum class DeviceOrientation { portraitUp, portraitDown, landscapeLeft, landscapeRight };
enum class SystemUiOverlay { top, bottom };

// The orientation and system-overlay requests a player makes around full
// screen. A desktop window has neither a fixed orientation nor system bars,
// so they change nothing here; they are kept so the requests can be checked.
class SystemUi final {
public:
    static void setPreferredOrientations(QList<DeviceOrientation> orientations);
    static void setEnabledOverlays(QList<SystemUiOverlay> overlays);

    // The last requests; every orientation and both overlays before any.
    [[nodiscard]] static QList<DeviceOrientation> preferredOrientations();
    [[nodiscard]] static QList<SystemUiOverlay> enabledOverlays();
};

} // namespace player
