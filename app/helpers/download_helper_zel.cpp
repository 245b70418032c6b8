#include "app/helpers/download_helper.h"

#include "app/helpers/logging_helper.h"

namespace DownloadHelper {

// Offline packages are not unpacked yet: a finished package keeps its row
// and its record stays unmarked, so unpacking starts from the beginning
// once it can.
QCoro::Task<> handleZELDownloads(const QObject*, DownloadObject record, os::DownloadTask, bool)
{
    dLog(QStringLiteral("An offline package waits to be unpacked: ") + record.id);
    co_return;
}

} // namespace DownloadHelper
