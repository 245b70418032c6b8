#pragma once

#include "platform/downloader/download_disk.h"
#include "platform/downloader/task_transfer.h"

#include <QString>

#include <chrono>

namespace os {

struct DownloadManagerOptions {
    // The task table; defaultTaskDatabasePath() when empty.
    QString databasePath;
    int maxConcurrent = 3;
    // Retries after a dropped connection wait this long, twice as long
    // after each, and end in a pause after `retries` in a row without a
    // byte written.
    std::chrono::milliseconds firstRetryDelay{1000};
    int retries = 5;
    TransferSettings transfer;
    DownloadDisk disk = DownloadDisk::system();
};

} // namespace os
