#pragma once

#include "platform/downloader/download_task.h"
#include "toolkit/bloc/cubit.h"

#include <QList>

#include <variant>

struct DownloadProgressInitial {
    bool operator==(const DownloadProgressInitial&) const = default;
};
// The manager's whole task list.
struct DownloadProgressUpdate {
    QList<os::DownloadTask> tasks;
    bool operator==(const DownloadProgressUpdate&) const = default;
};
using DownloadProgressState = std::variant<DownloadProgressInitial, DownloadProgressUpdate>;

// Publishes the download tasks' progress to the downloads cards.
class DownloadProgressCubit final : public tk::Cubit<DownloadProgressState> {
public:
    DownloadProgressCubit() : tk::Cubit<DownloadProgressState>(DownloadProgressInitial{}) {}

    // Goes through the initial state first, so that a list equal to the last
    // one still reaches the listeners.
    void updateDownloadProgress(QList<os::DownloadTask> tasks)
    {
        emit(DownloadProgressInitial{});
        emit(DownloadProgressUpdate{std::move(tasks)});
    }
};
