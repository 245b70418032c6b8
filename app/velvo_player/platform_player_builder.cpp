/*
 * Packs a video's details into the map a native player view is created from; an absent value
 * becomes null, becomes empty text or loses its key, depending on the entry.
 */
#include "app/velvo_player/platform_player_builder.h"

#include "toolkit/engine/encodable_value.h"
#include "toolkit/text/dart_text.h"

namespace PlatformPlayerBuilder {
namespace {

// The watermark moves every 2.5 seconds; the native view reads the number
// from its text.
constexpr double kWatermarkMoveSeconds = 2.5;

// A default-made value stands for null, which keeps a missing text distinct from an empty one.
tk::EncodableValue textOrNull(const std::optional<QString>& text)
{
    return text ? tk::EncodableValue(*text) : tk::EncodableValue();
}

} // namespace

tk::EncodableValue buildCreationParams(const std::optional<QString>& videoUrl, bool downloaded,
                                       const std::optional<QString>& title, const std::optional<QString>& watermark,
                                       const std::optional<QString>& referer)
{
    tk::EncodableMap params{
        {"videoUrl", textOrNull(videoUrl)},
        {"isDownloaded", downloaded ? "1" : "0"},
        {"title", title.value_or(QString())},
    };
    // Inserted between the title and the delay, since the map's order carries into the encoding.
    if (watermark)
        params.insert("watermark", *watermark);
    params.insert("delay", tk::dartText(kWatermarkMoveSeconds));
    params.insert("referer", textOrNull(referer));
    return params;
}

} // namespace PlatformPlayerBuilder
