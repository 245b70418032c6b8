#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <stdexcept>

class QWidget;

// The kinds of file the app saves.
enum class DownloadContentType { video, pdf, others };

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

// Asks where to save, suggesting the safe form of `fileName` in the user's
// download folder, downloads `url` (http or https only) and writes it to the
// chosen path only. Throws UserCancelledExportException when the dialog is
// dismissed and std::runtime_error when the download or the write fails; a
// failed write leaves no partial file.
QCoro::Task<> exportToDevice(const QWidget* context, QString fileName, DownloadContentType type, QString url,
                             SavePathChooser choosePath = askSavePath);

} // namespace DownloadHelper
