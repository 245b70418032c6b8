#pragma once

#include "app/config/screen_request.h"

#include <optional>

struct SliderData;

// The screen a banner opens, by the text of its TypeFlag: a course, a test
// series, a YouTube video, the categorised courses, a web page, the live
// timetable, a folder course, the notes, the store or a product, or the test
// pass. None for an empty or unknown flag, or a flag that is not a text.
[[nodiscard]] std::optional<ScreenRequest> bannerTarget(const SliderData& banner);
