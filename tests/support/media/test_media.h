#pragma once

#include <QSize>
#include <QString>

namespace ts {

// A clip made from ffmpeg's test pattern and tone, so tests and benchmarks
// never ship media files.
struct ClipSpec {
    double seconds = 10;
    QSize size{320, 240};
    int frameRate = 10;
};

// Writes `spec` as an MP4 file into `folder` and returns its path. Throws
// std::runtime_error when ffmpeg is missing or fails.
[[nodiscard]] QString makeVideoFile(const QString& folder, const ClipSpec& spec,
                                    const QString& fileName = QStringLiteral("clip.mp4"));

// Writes `spec` as an HLS stream (a VOD playlist "index.m3u8" with 2-second
// MPEG-TS segments beside it) into `folder` and returns the playlist's path.
[[nodiscard]] QString makeHlsStream(const QString& folder, const ClipSpec& spec);

} // namespace ts
