#pragma once

#include <QString>

#include <optional>

namespace tk {
class EncodableValue;
}

namespace PlatformPlayerBuilder {

// The creation map of the native player view, keyed by text, in this order
// (which encoding keeps): "videoUrl" (null when none), "isDownloaded" ("1" or
// "0"), "title" ("" when none), "watermark" (only when there is one), "delay"
// (the seconds between the watermark's moves, as text) and "referer" (null
// when none).
[[nodiscard]] tk::EncodableValue buildCreationParams(const std::optional<QString>& videoUrl, bool downloaded,
                                                     const std::optional<QString>& title,
                                                     const std::optional<QString>& watermark,
                                                     const std::optional<QString>& referer);

} // namespace PlatformPlayerBuilder
