#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace player {

// What every HTTP request of one player's stream carries. Each player hands
// them to its own decoder instance, so players never share header lines.
struct PlayerOptions {
    // The Referer header; empty sends none.
    QString referer;
    // Further request headers, by name and value, in order.
    QList<std::pair<QString, QString>> headers;
};

// How much of the decoder's log reaches the application log.
enum class LogLevel { error, warn, info, debug };

// Where decoded video goes: into the player's view, or nowhere (the stream is
// still demuxed and decoded, as on a machine without a screen).
enum class VideoOutput { view, none };

// The options every player takes when it is made; one set for the process.
struct GlobalPlayerOptions {
    // Off: a player pauses when the application is hidden or suspended.
    bool backgroundPlay = false;
#ifdef NDEBUG
    LogLevel logLevel = LogLevel::warn;
#else
    LogLevel logLevel = LogLevel::debug;
#endif
    // Playback starts by itself once the stream is ready.
    bool autoplay = true;
    // Seeks land on the exact time asked for, not on the nearest key frame.
    bool accurateSeek = true;
    VideoOutput videoOutput = VideoOutput::view;
    // Off: no sound device is opened.
    bool audioOutput = true;
    // Local media is played only from inside this folder.
    QString downloadDirectory;
};

// The process-wide options, read by each player as it is made. Starts with
// the download directory of the app's data folder.
[[nodiscard]] GlobalPlayerOptions& globalPlayerOptions();

} // namespace player
