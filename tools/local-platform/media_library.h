#pragma once

#include "tools/local-platform/generated_files.h"
#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/file_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <optional>
#include <utility>

namespace platform_demo {

// The Referer the protected media demand: the configuration fixture's
// PLAYER_REFERAL_CODE, which the app's players send.
inline constexpr QByteArrayView kMediaReferer("https://lindmar.example.com/");

// The demo media, made once and kept in the user's cache folder (a cached
// folder of cache_files.h, checked at each start): a short MP4, two short
// portrait MP4s for the shorts feed, the same video as an HLS stream in two
// qualities with a master playlist and a chat voice note in ".m4a" (all made
// with the ffmpeg program), a PDF of chapter notes (demo.pdf), a PDF of 500
// pages (notes-500.pdf), the notes cut in half (damaged.pdf) and the
// dashboard's banner pictures. Every file is served with byte ranges, a strong ETag, its
// Last-Modified date and its Repr-Digest; /media/generated/<bytes>.bin
// serves a file of that size made as it is read.
class MediaLibrary {
public:
    MediaLibrary();

    // GET /media/<name>, for instance /media/demo.mp4, /media/hls/index.m3u8
    // or /media/hls/master.m3u8; under /media/protected/ the same files, for
    // requests with the app's Referer only (403 for any other).
    [[nodiscard]] ts::FakeReply serve(const ts::RecordedRequest& request);
    // GET /fonts/<name>: the web fonts question HTML links, taken from
    // Debian's font packages: /fonts/lindmar-serif.ttf (DejaVu Serif).
    [[nodiscard]] static ts::FakeReply serveFont(const ts::RecordedRequest& request);

private:
    // `name` relative to the media folder; nothing outside it.
    [[nodiscard]] std::optional<ts::ServedFile> file(const QString& name) const;

    QDir m_dir;
    GeneratedFiles m_generated;
};

} // namespace platform_demo
