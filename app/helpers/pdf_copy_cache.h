#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

// The local copies of the PDFs the viewer shows, in a folder of the app's
// cache that only its user can enter. A copy is named after the whole link
// ("v1_", a digest of the link, the link's last path segment made safe), so
// two links ending in the same name never share one, and is written under a
// temporary name and renamed only once whole: a copy found under its name is
// complete. A file at that name that is not a plain non-empty file (a
// symlink, say) is never read; it is removed and fetched again. The copies
// belong to the signed-in session: a sign-out empties the folder
// (clearAtSignOut). UI thread only.
namespace PdfCopyCache {

// The folder the copies are kept in, made (mode 0700) when missing.
[[nodiscard]] QString folder();

// The name of the copy of `link` inside folder().
[[nodiscard]] QString fileNameFor(const QString& link);

// The path of the local copy of `link`: the one kept, or a new one fetched
// with one GET whose only header of the app's is the media Referer. https
// links only, or plain http to a loopback address. Throws
// std::runtime_error with a message for the user when the link cannot be
// fetched or the copy cannot be written; nothing is kept then.
QCoro::Task<QString> cachePdfCopy(QString link);

// Deletes the copy at `path`, one that proved not to be a readable PDF.
void discard(const QString& path);

// Deletes every copy.
void clear();

// Makes every sign-out empty the folder; called once at start.
void clearAtSignOut();

} // namespace PdfCopyCache
