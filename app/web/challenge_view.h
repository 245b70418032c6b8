#pragma once

#include "app/web/web_library.h"

// The challenge page in a web view of its own: its listener, added in the
// page's isolated script world whenever a page of the challenge's origin has
// loaded, hands every message posted to the window, with the origin it came
// from, to `options.message`.
[[nodiscard]] QWidget* makeChallengeView(ChallengeViewOptions options);
