#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

// The public URL of the picture at `path` once uploaded as an image, or ""
// without a picture. A failed upload has told the user (its own message on
// `context`, while it exists) and gives nothing: the ask form and the comment
// sheet then keep what was typed and post nothing.
[[nodiscard]] QCoro::Task<std::optional<QString>> uploadDoubtPicture(QPointer<QWidget> context,
                                                                     std::optional<QString> path);

// uploadDoubtPicture under the app's wait dialog over `context`'s page. The
// dialog stays up after a URL, for the caller to close once it has posted,
// and is closed already when the upload gave nothing.
[[nodiscard]] QCoro::Task<std::optional<QString>> uploadDoubtPictureWaiting(QPointer<QWidget> context,
                                                                            std::optional<QString> path);
