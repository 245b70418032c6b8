#pragma once

#include "app/models/downloads/download_content_type.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <stdexcept>

// The user dismissed the save panel; callers stay silent on it.
class UserCancelledExportException final : public std::runtime_error {
public:
    UserCancelledExportException()
        : std::runtime_error("UserCancelledExportException: user dismissed the Save-As dialog")
    {}
};

// Saves a piece of content as a file at a place the user picks.
namespace ExportService {

// Asks where to save, given the suggested file name ("Notes  1 .pdf");
// empty when the user dismissed the panel.
using SaveLocation = std::function<QString(const QString& suggestedName)>;

// Suggests the name with its special characters blanked and the extension
// of `type` (".mp4", ".pdf", or that of `url` for others), asks `choose`
// for the place and writes there the first source that has the content: the
// file at `cachedFilePath` when it exists, `fileAsBytes` when not empty, else
// the body of a GET of `url` with the media Referer (status 200 only),
// streamed to the file. Gives the written path. The file is replaced
// whole by a rename, so a failed export leaves what was there. Throws
// UserCancelledExportException when dismissed (nothing fetched) and
// std::runtime_error with the reason otherwise.
// The save panel's one file-type group for `suggestedName`: its extension in
// upper case, then that extension alone ("PDF (*.pdf)"); empty without one.
[[nodiscard]] QString fileTypeGroup(const QString& suggestedName);

QCoro::Task<QString> exportToDevice(QString cachedFilePath, std::optional<QByteArray> fileAsBytes, QString fileName,
                                    DownloadContentType type, QString url, SaveLocation choose);

} // namespace ExportService
