#include "app/helpers/download_helper.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace DownloadHelper {

QString askSavePath(const QWidget* context, const QString& suggested)
{
    const QString type = QFileInfo(suggested).suffix();
    const QString filter = type.isEmpty() ? QString() : type.toUpper() + QStringLiteral(" (*.") + type + u')';
    const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).filePath(suggested);
    return QFileDialog::getSaveFileName(const_cast<QWidget*>(context), QString(), start, filter);
}

} // namespace DownloadHelper
