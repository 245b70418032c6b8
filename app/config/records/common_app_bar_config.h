#pragma once

#include "app/config/style/screen_part.h"

#include <optional>

// The common app bar. Minimal form: the fields this flavor sets and the one
// the bar reads; a field known only by its place in the record is named after
// that place (positionN) until the screens that read it name it.
struct CommonAppBarConfig final {
    // Shown at the start of every bar given no leading part of its own, in
    // place of the automatic one (the drawer button or the back arrow).
    std::optional<ScreenPart> leading;
    std::optional<bool> position10;
};
