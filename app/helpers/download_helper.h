#pragma once

#include "app/helpers/export_service.h"
#include "app/models/downloads/download_content_type.h"
#include "app/models/downloads/download_object.h"
#include "platform/downloader/download_task.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QObject;
class QWidget;

// One row of a download list: the manager's task joined with its record.
struct CombinedDownloadData {
    os::DownloadTask task;
    DownloadObject record;
    // The task's stored completion mark; false when none.
    bool done = false;

    friend bool operator==(const CombinedDownloadData&, const CombinedDownloadData&) = default;
};

// The app's side of the download manager (DownloadTaskManager): enqueueing
// into the download folder with the media Referer, the two download lists
// joined from tasks and records with their cleanup, deletion, and export to a
// file the user picks. `context` finds the downloads screens' list
// controllers (DownloadListReloads).
namespace DownloadHelper {

// `name` (a title from the server) reduced to a plain file name: no folder
// parts, no characters file systems refuse, no leading dots; "download" when
// nothing is left.
[[nodiscard]] QString safeFileBaseName(const QString& name);

// Asks the user for a path to save to, given the suggested file name; empty
// when the dialog is dismissed.
using SavePathChooser = std::function<QString(const QWidget* context, const QString& suggested)>;

// The save dialog (widget half, download_save_dialog.cpp): one file-type
// group of the suggested name's extension, opening in the user's download
// folder.
[[nodiscard]] QString askSavePath(const QWidget* context, const QString& suggested);

// Where the content of an export comes from, before its URL.
struct ExportSources {
    QString cachedFilePath;
    std::optional<QByteArray> fileAsBytes;
};

// ExportService::exportToDevice with the save dialog; an empty `url` means
// none.
QCoro::Task<QString> exportToDevice(const QWidget* context, QString fileName, DownloadContentType type, QString url,
                                    ExportSources sources = {}, SavePathChooser choosePath = askSavePath);

// The folder downloads are saved into.
[[nodiscard]] std::optional<QString> getLocalDirectory();

// The text after the last "." of the URL's last path segment (the whole
// segment without a dot, "" without a path); the query is not part of it.
[[nodiscard]] QString getExtensionFromUrl(const QString& url);

// The file a download of `link` titled `title` is saved to: in the download
// folder, the safe title, a short hash of the link (so two items of one
// title never share a file) and `extension`.
[[nodiscard]] QString downloadSavePath(const QString& title, const QString& link, const QString& extension);
// downloadSavePath with the extension of the link.
[[nodiscard]] QString videoSavePath(const QString& title, const QString& link);

// Enqueue the download (a PDF opened from the notification, a video not)
// and give the path the file will have; the record is the caller's to write.
// Throws std::runtime_error when there is no download folder or manager.
QCoro::Task<QString> downloadPDF(QString title, QString link);
QCoro::Task<QString> downloadVideo(QString title, QString link);

// At every logout: with `dropDownloads`, every task goes with its file and
// part file, and so does everything else in the download folder (the
// unpacked offline packages too); without, nothing changes.
QCoro::Task<> clearDownloads(bool dropDownloads);

// The download lists by task URL: each task of the video (PDF) query joined
// with its record; a task without record is removed with its file, a failed
// one cleaned up, a finished one marked complete, a finished video package
// unpacked. Throws when a list does not read or the manager cannot be reached.
QCoro::Task<QMap<QString, CombinedDownloadData>> createVideoListForBuild(const QObject* context);
QCoro::Task<QMap<QString, CombinedDownloadData>> createPdfListForBuild(const QObject* context);

// Marks the record complete once the task has finished (status complete,
// progress 100 or `done`), unless it is already.
QCoro::Task<> handleCompletedDownloads(const QObject* context, os::DownloadTask task, bool done, DownloadObject record);
// Removes the task with its file, and its record, when there is no record,
// or the task failed, was canceled or is undefined, or its stored mark says
// failed (`done` false; no mark does not count).
QCoro::Task<> handleFailedDownloads(const QObject* context, os::DownloadTask task, std::optional<DownloadObject> record,
                                    std::optional<bool> done);
// Unpacks a finished offline package once.
QCoro::Task<> handleZELDownloads(const QObject* context, DownloadObject record, os::DownloadTask task, bool done);

// Removes the task with its file and the record; for an offline package
// also its folder `zel/<id>`, only when that lies strictly inside the
// download folder's "zel" (never through a link or "..").
QCoro::Task<> onDeleteDownloadButtonPressed(const QObject* context, DownloadObject record, os::DownloadTask task,
                                            bool isOfflinePackage);
// Remove the record and reload its list.
QCoro::Task<> deleteVideo(const QObject* context, DownloadObject record);
QCoro::Task<> deletePdf(const QObject* context, DownloadObject record);

} // namespace DownloadHelper
