#pragma once

#include <QString>

#include <optional>

// What one native player view is made with.
struct VelvoConfig final {
    // A remote stream URL, or the path of a downloaded file or local playlist.
    std::optional<QString> videoUrl;
    // videoUrl is a local path.
    bool downloaded = false;
    // The content item's title.
    std::optional<QString> title;
    // None while the watermark is off.
    std::optional<QString> watermark;
    // The Referer header of every request of the stream.
    QString referer;
};
