#include "platform/downloader/safe_file_name.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace os {

QString safeFileName(const QString& name)
{
    // Only the last path part: a title such as "../../.bashrc" names no folder.
    QString base = name.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
    static const QRegularExpression refused(QStringLiteral("[\\x00-\\x1f<>:\"|?*]"));
    base.replace(refused, QStringLiteral("_"));
    while (base.startsWith(u'.') || base.startsWith(u' ')) {
        base.remove(0, 1);
    }
    base = base.trimmed();
    return base.isEmpty() ? QStringLiteral("download") : base;
}

std::optional<QString> pathInside(const QString& folder, const QString& name)
{
    const QString cleanFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString path = QDir::cleanPath(cleanFolder + u'/' + safeFileName(name));
    if (QFileInfo(path).absolutePath() != cleanFolder) {
        return std::nullopt;
    }
    return path;
}

} // namespace os
