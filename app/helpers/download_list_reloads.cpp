#include "app/helpers/download_list_reloads.h"

namespace {

// No downloads screen lists anything yet, so there is nothing to reload.
class NoDownloadListReloads final : public DownloadListReloads {
public:
    void loadDownloadedVideos(const QObject*) override {}
    void loadDownloadedPdfs(const QObject*) override {}
    void reloadDownloadedVideos(const QObject*) override {}
    void reloadDownloadedPdfs(const QObject*) override {}
};

std::unique_ptr<DownloadListReloads>& sharedDownloadListReloads()
{
    static std::unique_ptr<DownloadListReloads> reloads;
    return reloads;
}

} // namespace

DownloadListReloads& DownloadListReloads::shared()
{
    std::unique_ptr<DownloadListReloads>& reloads = sharedDownloadListReloads();
    if (!reloads)
        reloads = std::make_unique<NoDownloadListReloads>();
    return *reloads;
}

void DownloadListReloads::setSharedForTesting(std::unique_ptr<DownloadListReloads> reloads)
{
    sharedDownloadListReloads() = std::move(reloads);
}
