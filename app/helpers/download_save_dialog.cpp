#include "app/helpers/download_helper.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace DownloadHelper {

QString askSavePath(const QWidget* context, const QString& suggested)
{
    const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).filePath(suggested);
    return QFileDialog::getSaveFileName(const_cast<QWidget*>(context), QString(), start,
                                        ExportService::fileTypeGroup(suggested));
}

} // namespace DownloadHelper
