#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform_demo {

// Files the platform makes on first use and keeps in the user's cache folder
// for later runs. Every platform on the machine shares them and several may
// start together (the end-to-end tests start one each, in parallel), so they
// are made once under a lock, never seen half-made, and checked each time they
// are found.

// The platform's folder in the user's cache folder.
[[nodiscard]] QString platformCacheFolder();

// Makes the folder `path` with `make` unless it is found whole: with its list
// of contents (each file's digest, written when it was made) true to the files
// and naming every one of `required`. It is made in a new folder beside it and
// renamed into place once whole, so a reader sees the old folder or the new
// one; a damaged or half-made one is replaced. Answers whether it now holds
// every required file.
[[nodiscard]] bool ensureCachedFolder(const QString& path, const QStringList& required,
                                      const std::function<void(const QDir& folder)>& make);

// The secret of `size` random bytes kept in the owner-only file `path`: the
// one stored there, or a new one when none of that size is.
[[nodiscard]] QByteArray cachedSecret(const QString& path, qsizetype size);

} // namespace platform_demo
