#pragma once

#include <memory>

class QObject;

// What the download bridge asks of the downloads screens' two list
// controllers, found from `context`: a full load (with its loading state and
// delay) or a quiet reload of the video or the PDF list. One process-wide
// instance; until the downloads screens exist, it asks nothing. Tests put a
// recording one in its place.
class DownloadListReloads {
public:
    virtual ~DownloadListReloads() = default;

    virtual void loadDownloadedVideos(const QObject* context) = 0;
    virtual void loadDownloadedPdfs(const QObject* context) = 0;
    virtual void reloadDownloadedVideos(const QObject* context) = 0;
    virtual void reloadDownloadedPdfs(const QObject* context) = 0;

    [[nodiscard]] static DownloadListReloads& shared();
    // For tests: `reloads` answers shared() from now on; none goes back to
    // the app's.
    static void setSharedForTesting(std::unique_ptr<DownloadListReloads> reloads);
};
