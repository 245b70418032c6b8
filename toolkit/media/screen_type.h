#pragma once

namespace tk {

enum class Orientation { Portrait, Landscape };

// How the app lays itself out: mobile for a narrow portrait window or a low
// landscape one (599 logical pixels or less), tablet otherwise.
enum class ScreenType { Mobile, Tablet };

inline constexpr double kMobileMaxExtent = 599;

} // namespace tk
