#include "tools/local-platform/cache_files.h"

#include "tools/local-platform/replies.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace platform_demo {
namespace {

// The list of a cached folder's files, written into it last.
const QString kContentsName = QStringLiteral(".contents");

// `found()` as it is, or once `make()` has run under the lock of `path`:
// of platforms started together one makes, and the others wait and find it
// made.
bool madeOnce(const QString& path, const std::function<bool()>& found, const std::function<void()>& make)
{
    if (found())
        return true;
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QLockFile lock(path + QStringLiteral(".lock"));
    // A maker still at work is waited for however long it takes (ffmpeg has
    // its own time limit); the lock of one that died is taken over.
    lock.setStaleLockTime(0);
    if (!lock.lock()) {
        std::fprintf(stderr, "lindmar-platform: %s cannot be locked for making\n", qUtf8Printable(path));
        return false;
    }
    if (!found())
        make();
    return found();
}

QByteArray digestOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file))
        return {};
    return digest.result().toHex();
}

// "<digest> <name>" for each file of `folder` and its subfolders but the
// list itself, in name order.
QByteArray contentsOf(const QDir& folder)
{
    QStringList names;
    QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        names.append(folder.relativeFilePath(files.next()));
    names.removeOne(kContentsName);
    names.sort();
    QByteArray contents;
    for (const QString& name : names)
        contents += digestOf(folder.filePath(name)) + ' ' + name.toUtf8() + '\n';
    return contents;
}

bool holdsWhole(const QDir& folder, const QStringList& required)
{
    const std::optional<QByteArray> listed = readFile(folder.filePath(kContentsName));
    if (!listed || *listed != contentsOf(folder))
        return false;
    QSet<QByteArray> names;
    for (const QByteArray& line : listed->split('\n'))
        names.insert(line.mid(line.indexOf(' ') + 1));
    for (const QString& name : required) {
        if (!names.contains(name.toUtf8()))
            return false;
    }
    return true;
}

// Removes what makers that died left beside `path`: their new folders and
// the old ones they had moved aside.
void removeLeftovers(const QString& path)
{
    const QFileInfo target(path);
    const QStringList patterns = {target.fileName() + QStringLiteral(".new-*"),
                                  target.fileName() + QStringLiteral(".old-*")};
    const QDir parent = target.dir();
    for (const QString& name : parent.entryList(patterns, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        (void)QDir(parent.filePath(name)).removeRecursively();
}

void makeFolder(const QString& path, const std::function<void(const QDir& folder)>& make)
{
    removeLeftovers(path);
    QTemporaryDir made(path + QStringLiteral(".new-XXXXXX"));
    if (!made.isValid())
        return;
    const QDir folder(made.path());
    make(folder);
    QSaveFile contents(folder.filePath(kContentsName));
    if (!contents.open(QIODevice::WriteOnly) || contents.write(contentsOf(folder)) < 0 || !contents.commit())
        return;
    // A folder with files cannot be renamed over: the damaged one is moved
    // aside first, then removed.
    if (QFileInfo::exists(path)) {
        const QString aside = path + QStringLiteral(".old-") + QString::number(QRandomGenerator::global()->generate());
        if (!QDir().rename(path, aside))
            return;
        (void)QDir(aside).removeRecursively();
    }
    if (QDir().rename(made.path(), path))
        made.setAutoRemove(false);
}

} // namespace

QString platformCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/lindmar-platform");
}

bool ensureCachedFolder(const QString& path, const QStringList& required,
                        const std::function<void(const QDir& folder)>& make)
{
    const QDir folder(path);
    return madeOnce(
        path, [&] { return holdsWhole(folder, required); }, [&] { makeFolder(path, make); });
}

QByteArray cachedSecret(const QString& path, qsizetype size)
{
    QByteArray secret;
    const auto stored = [&] {
        const std::optional<QByteArray> content = readFile(path);
        if (!content || content->size() != size)
            return false;
        secret = *content;
        return true;
    };
    const auto store = [&] {
        QByteArray fresh(size, Qt::Uninitialized);
        QRandomGenerator::system()->generate(fresh.begin(), fresh.end());
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
            file.write(fresh) == size && file.commit())
            return;
        // Not kept: this run signs with a key of its own.
        secret = fresh;
    };
    if (!madeOnce(path, stored, store) && secret.isEmpty()) {
        secret.resize(size);
        QRandomGenerator::system()->generate(secret.begin(), secret.end());
    }
    return secret;
}

} // namespace platform_demo
