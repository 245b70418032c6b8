/*
 * Turns a local file into a stored object's URL in two requests: the API is asked for a presigned
 * URL for a newly made object key, then the file is sent to that URL. The public function wraps
 * this work, so a failure in either step is logged, shown through the callback if one is set, and
 * rethrown. Two switches map the file kind to a fallback extension and to a content type.
 */
#include "app/helpers/bucket_file_upload_helper.h"

#include "app/api/general_exception.h"
#include "app/api/network_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/uploads/presigned_url_data.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/time/clock.h"

#include <QFileInfo>

#include <algorithm>

namespace {

QString defaultExtension(Mime mime)
{
    switch (mime) {
    case Mime::image:
        return QStringLiteral("jpg");
    case Mime::audio:
        return QStringLiteral("m4a");
    case Mime::pdf:
        return QStringLiteral("pdf");
    case Mime::json:
        return QStringLiteral("json");
    }
    return QStringLiteral("bin");
}

// Only a short run of ASCII letters and digits may end the object key, so a
// file name cannot put path separators or query characters into it.
QString extensionOf(const QString& filePath, Mime mime)
{
    const QString name = QFileInfo(filePath).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    // "scan.PDF" keeps "PDF". "notes." gives an empty extension and "a.jpeg_large" one of ten
    // characters, so both get the default. The bound of 128 is needed because isLetterOrNumber
    // also accepts letters outside ASCII.
    const bool plain = !extension.isEmpty() && extension.size() <= 8 &&
                       std::all_of(extension.cbegin(), extension.cend(),
                                   [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
    return plain ? extension : defaultExtension(mime);
}

// Takes its strings by value because the coroutine frame must own them across the suspensions.
QCoro::Task<QString> upload(QString filePath, Mime mime, QString filePathPrefix)
{
    const NetworkHelper repo;
    tk::Json body = tk::Json::object();
    // With the prefix "answers/" and a clock reading of 1700000000000, "a.png" is stored as
    // "answers/1700000000000.png"; the file's own name is dropped.
    body["filePath"] = QString(filePathPrefix + QString::number(tk::now().toMSecsSinceEpoch()) + QLatin1Char('.') +
                               extensionOf(filePath, mime));
    const std::optional<PresignedUrlData> urls = co_await repo.getFileUploadPathfromPresignedUrl(std::move(body));
    if (!urls || !urls->presignedUrl) {
        throw GeneralException(tk::Json(QStringLiteral("No Presigned Url Found")));
    }
    const QString fileUrl = co_await repo.uploadFile(*urls->presignedUrl, std::move(filePath),
                                                     urls->actualUrl.value_or(QString()), mimeContentType(mime));
    if (UIHelper::isStringNOE(fileUrl)) {
        throw GeneralException(tk::Json(QStringLiteral("No File Url Found")));
    }
    co_return fileUrl;
}

} // namespace

QString mimeContentType(Mime mime)
{
    switch (mime) {
    case Mime::image:
        return QStringLiteral("image/*");
    case Mime::audio:
        return QStringLiteral("audio/*");
    case Mime::pdf:
        return QStringLiteral("application/pdf");
    case Mime::json:
        return QStringLiteral("text/*");
    }
    return QStringLiteral("application/octet-stream");
}

namespace BucketFileUploadHelper {

QCoro::Task<QString> uploadFile(ShowMessage showMessage, QString filePath, Mime mime, QString filePathPrefix)
{
    try {
        // Awaited inside the try block, so that an exception from the inner coroutine reaches the
        // handler below.
        co_return co_await upload(std::move(filePath), mime, std::move(filePathPrefix));
    } catch (...) {
        dLog(QStringLiteral("Error while uploading file: ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
        if (showMessage) {
            showMessage(QStringLiteral("Encountered unexpected error. "));
        }
        // A bare throw passes on the same exception, so callers can still tell error types apart.
        throw;
    }
}

} // namespace BucketFileUploadHelper
