#pragma once

#include "app/models/downloads/download_content_type.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <stdexcept>

class QWidget;

// The user dismissed the save dialog.
class UserCancelledExportException final : public std::runtime_error {
public:
    UserCancelledExportException() : std::runtime_error("The save dialog was dismissed") {}
};

namespace DownloadHelper {

// `name` (a title from the server) reduced to a plain file name: no folder
// parts, no characters file systems refuse, no leading dots; "download" when
// nothing is left.
[[nodiscard]] QString safeFileBaseName(const QString& name);

// Asks the user for a path to save to, given the suggested one; empty when
// the dialog is dismissed.
using SavePathChooser = std::function<QString(const QWidget* context, const QString& suggested)>;

// The save dialog.
[[nodiscard]] QString askSavePath(const QWidget* context, const QString& suggested);

// Where the bytes of an export come from before its URL: a local file (used
// when it exists), then bytes already in memory.
struct ExportSources {
    QString cachedFilePath;
    std::optional<QByteArray> fileAsBytes;
};

// Asks where to save, suggesting the safe form of `fileName` in the user's
// download folder (with ".pdf" for a PDF), takes the bytes from `sources`
// or else downloads `url` (http or https only; empty for none) and writes
// them to the chosen path only; gives that path. Throws
// UserCancelledExportException when the dialog is dismissed and
// std::runtime_error when no source gives bytes or the write fails; a failed
// write leaves no partial file.
QCoro::Task<QString> exportToDevice(const QWidget* context, QString fileName, DownloadContentType type, QString url,
                                    ExportSources sources = {}, SavePathChooser choosePath = askSavePath);

// Where a PDF titled `title` is saved: the safe form of the title with
// ".pdf", in the download folder.
[[nodiscard]] QString pdfSavePath(const QString& title);

// Starts downloading the PDF at `link` to pdfSavePath and gives that path at
// once; a download that fails leaves no file there.
QCoro::Task<QString> downloadPDF(QString title, QString link);

// Where a video titled `title` from `link` is saved: in the download
// folder, under the safe form of the title, with the extension of the
// link's path (one to five letters or digits, "mp4" otherwise); a query
// or a fragment of the link never reaches the name.
[[nodiscard]] QString videoSavePath(const QString& title, const QString& link);

// Downloads `link` (http or https only) to videoSavePath and gives the path;
// none, logged, when it cannot be downloaded or written (no partial file
// is left).
QCoro::Task<std::optional<QString>> downloadVideo(QString title, QString link);

} // namespace DownloadHelper
