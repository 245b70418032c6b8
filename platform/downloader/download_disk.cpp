#include "platform/downloader/download_disk.h"

#include <QStorageInfo>

#include <unistd.h>

namespace os {

DownloadDisk DownloadDisk::system()
{
    return {.freeBytes = [](const QString& folder) { return QStorageInfo(folder).bytesAvailable(); },
            .write = [](int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }};
}

} // namespace os
