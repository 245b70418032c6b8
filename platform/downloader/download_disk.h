#pragma once

#include <QString>

#include <sys/types.h>

#include <cstddef>
#include <functional>

namespace os {

// The downloader's two questions to the file system, which tests answer with
// a disk that fills up.
struct DownloadDisk {
    // The bytes free for a normal user in the file system of `folder`.
    std::function<qint64(const QString& folder)> freeBytes;
    // write(2): the bytes written, or -1 with errno set.
    std::function<ssize_t(int fd, const char* data, std::size_t size)> write;

    // The real file system.
    [[nodiscard]] static DownloadDisk system();
};

} // namespace os
