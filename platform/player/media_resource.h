#pragma once

#include "platform/player/player_options.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace player {

// One thing to play: a remote stream or media file, or a downloaded file or
// playlist, with the options its requests carry.
struct MediaResource {
    QUrl url;
    PlayerOptions options;
    // Shown as the media's title.
    QString name;
};

// Why `url` may not be played, or nullopt when it may. Remote media is played
// only over https, plain http only to a loopback address (tk::isAllowedUrl)
// or to "localhost";
// local media only as an absolute path of an existing file inside
// `downloadDirectory` (links resolved, so none can lead out).
[[nodiscard]] std::optional<QString> mediaUrlRefusal(const QUrl& url, const QString& downloadDirectory);

// Why `options` may not go into requests, or nullopt when they may: a header
// name must be an HTTP token, and neither the referer nor a header value may
// hold a line break or a NUL character, which would end the header line and
// let the rest pass as further lines of the request. The reason names neither
// the header nor its value.
[[nodiscard]] std::optional<QString> requestHeaderRefusal(const PlayerOptions& options);

// Why `resource` may not be played: its address (mediaUrlRefusal), then its
// request headers (requestHeaderRefusal).
[[nodiscard]] std::optional<QString> mediaResourceRefusal(const MediaResource& resource,
                                                          const QString& downloadDirectory);

} // namespace player
