#pragma once

#include "tools/local-platform/route_table.h"

namespace platform_demo {

// Stand-ins for the outside services of live classes, under /pages/: the
// video platform's IFrame API (a player that plays the demo video), the
// hosted meeting page (it shows the meeting and the name it was opened
// with), and a webinar's player page, whose buttons post each of the
// service's messages to its window and ask for full screen.
void addLiveClassPages(RouteTable& routes);

} // namespace platform_demo
