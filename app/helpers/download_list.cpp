#include "app/helpers/download_list.h"

#include "app/storage/local_repo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray storedVideos()
{
    const std::optional<QString> stored = LocalRepo().getDownloadedVideos();
    return stored ? QJsonDocument::fromJson(stored->toUtf8()).array() : QJsonArray();
}

} // namespace

namespace DownloadList {

bool notAlreadyDownloaded(const QString& id, const QString& type)
{
    for (const QJsonValue& entry : storedVideos()) {
        const QJsonObject download = entry.toObject();
        if (download.value(u"id").toString() == id && download.value(u"type").toString() == type)
            return false;
    }
    return true;
}

void downloadVideo(const DownloadObject& download)
{
    QJsonArray videos = storedVideos();
    videos.append(QJsonObject{
        {QStringLiteral("id"), download.id},
        {QStringLiteral("name"), download.name},
        {QStringLiteral("downloadLink"), download.downloadLink},
        {QStringLiteral("imageLink"), download.imageLink},
        {QStringLiteral("savedPath"), download.savedPath},
        {QStringLiteral("type"), download.type},
        {QStringLiteral("progress"), download.progress},
        {QStringLiteral("zelVersion"), download.zelVersion},
        {QStringLiteral("courseWiseDownloadData"), QJsonObject::fromVariantMap(download.courseWiseDownloadData)},
    });
    (void)LocalRepo().setDownloadedVideos(QString::fromUtf8(QJsonDocument(videos).toJson(QJsonDocument::Compact)));
}

} // namespace DownloadList
