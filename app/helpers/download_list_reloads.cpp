#include "app/helpers/download_list_reloads.h"

#include "app/helpers/shared_instance.h"

namespace {

// No downloads screen lists anything yet, so there is nothing to reload.
class NoDownloadListReloads final : public DownloadListReloads {
public:
    void loadDownloadedVideos(const QObject*) override {}
    void loadDownloadedPdfs(const QObject*) override {}
    void reloadDownloadedVideos(const QObject*) override {}
    void reloadDownloadedPdfs(const QObject*) override {}
};

} // namespace

DownloadListReloads& DownloadListReloads::shared()
{
    return SharedInstance<DownloadListReloads>::get([] { return std::make_unique<NoDownloadListReloads>(); });
}

void DownloadListReloads::setSharedForTesting(std::unique_ptr<DownloadListReloads> reloads)
{
    SharedInstance<DownloadListReloads>::replace(std::move(reloads));
}
