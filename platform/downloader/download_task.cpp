#include "platform/downloader/download_task.h"

namespace os {

QString DownloadTask::filePath() const
{
    return savedDir + u'/' + filename;
}

QString DownloadTask::partPath() const
{
    return filePath() + QStringLiteral(".part");
}

} // namespace os
