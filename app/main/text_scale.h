#pragma once

namespace tk {
struct MediaQueryData;
}

// The app's fixed text scale in place of the user's system setting: larger on
// a tablet-sized window.
[[nodiscard]] double textScaleFor(const tk::MediaQueryData& platform);
