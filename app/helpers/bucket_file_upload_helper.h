#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

// The kinds of files the user sends, each with the content type its upload
// declares.
enum class Mime { image, audio, pdf, json };

// "image/*", "audio/*", "application/pdf" or "text/*".
[[nodiscard]] QString mimeContentType(Mime mime);

// Files the user sends (images, voice notes, PDF answers, OMR answer files)
// go straight to the platform's object storage through a presigned URL, not
// through the API; later API calls carry the stored file's URL.
namespace BucketFileUploadHelper {

// Shows a short message on the screen that started the upload. Called on
// the UI thread after the upload's requests, so it must check that its
// screen still exists.
using ShowMessage = std::function<void(const QString& text)>;

// Stores the file at `filePath` and gives its final URL. The object is named
// `filePathPrefix` (a prefix ending in "/" reads as a folder), the current
// time in epoch milliseconds, "." and the extension of the file's name (its
// case kept); an extension that is not 1 to 8 letters or digits, or none,
// is replaced by the usual one of `mime`.
//
// Any failure (the presigned-URL request, a reply without a presigned URL,
// an unreadable file, a storage answer other than 2xx, a reply without a
// final URL: GeneralException "No File Url Found") shows "Encountered
// unexpected error. " through `showMessage` and is thrown on unchanged.
[[nodiscard]] QCoro::Task<QString> uploadFile(ShowMessage showMessage, QString filePath, Mime mime,
                                              QString filePathPrefix = {});

} // namespace BucketFileUploadHelper
