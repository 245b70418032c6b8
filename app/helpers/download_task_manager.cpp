#include "app/helpers/download_task_manager.h"

#include "app/helpers/shared_instance.h"

#include <QCoreApplication>
#include <QPointer>

#include <stdexcept>

namespace {

// os::DownloadManager under the interface. The manager is a child of the
// application, so its worker thread ends before Qt does.
class AppDownloadManager final : public DownloadTaskManager {
public:
    explicit AppDownloadManager(os::DownloadManagerOptions options)
        : m_manager(new os::DownloadManager(std::move(options), QCoreApplication::instance()))
    {}
    ~AppDownloadManager() override { delete m_manager.data(); }
    Q_DISABLE_COPY_MOVE(AppDownloadManager)

    QCoro::Task<std::optional<QString>> enqueue(os::DownloadRequest request) override
    {
        return manager().enqueue(std::move(request));
    }
    QList<os::DownloadTask> loadTasks() const override { return manager().loadTasks(); }
    QList<os::DownloadTask> loadTasks(os::TaskFilter filter) const override { return manager().loadTasks(filter); }
    QCoro::Task<> pause(QString taskId) override { return manager().pause(std::move(taskId)); }
    QCoro::Task<> resume(QString taskId) override { return manager().resume(std::move(taskId)); }
    QCoro::Task<> remove(QString taskId, bool deleteFile) override
    {
        return manager().remove(std::move(taskId), deleteFile);
    }

private:
    [[nodiscard]] os::DownloadManager& manager() const
    {
        if (!m_manager)
            throw std::runtime_error("The download manager has ended with the application");
        return *m_manager;
    }

    QPointer<os::DownloadManager> m_manager;
};

} // namespace

DownloadTaskManager& DownloadTaskManager::shared()
{
    return SharedInstance<DownloadTaskManager>::get([] { return make({}); });
}

void DownloadTaskManager::setSharedForTesting(std::unique_ptr<DownloadTaskManager> manager)
{
    SharedInstance<DownloadTaskManager>::replace(std::move(manager));
}

std::unique_ptr<DownloadTaskManager> DownloadTaskManager::make(os::DownloadManagerOptions options)
{
    return std::make_unique<AppDownloadManager>(std::move(options));
}
