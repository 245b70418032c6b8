#pragma once

#include <QString>
#include <QVariantMap>

// One downloaded file as the downloads list keeps it.
struct DownloadObject {
    QString id;
    // The item's real title; the file's own name is its safe form.
    QString name;
    QString downloadLink;
    QString imageLink;
    QString savedPath;
    // "VIDEO" or "PDF".
    QString type;
    int progress = 0;
    QString zelVersion;
    // The course the file is filed under (player_panel::downloadGrouping).
    QVariantMap courseWiseDownloadData;

    friend bool operator==(const DownloadObject&, const DownloadObject&) = default;
};

// The downloaded videos, kept in the app's store as one JSON list.
namespace DownloadList {

// Whether no download of kind `type` ("VIDEO") with that id is listed.
[[nodiscard]] bool notAlreadyDownloaded(const QString& id, const QString& type);
// Adds the video to the list (a stored list that does not read is
// started afresh).
void downloadVideo(const DownloadObject& download);

} // namespace DownloadList
