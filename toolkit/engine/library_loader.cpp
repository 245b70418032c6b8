/*
 * Finds and loads the app's library by trying a short list of folders in order.
 */
#include "toolkit/engine/library_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace tk {
namespace {

// The folder of the toolkit library itself.
QString toolkitFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&toolkitFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

} // namespace

QStringList appLibraryFolders()
{
    const QString binDir = QCoreApplication::applicationDirPath();
    QStringList folders;
    if (const QString own = toolkitFolder(); !own.isEmpty())
        folders << own;
    // Cleaning the path lets repeats match: with the toolkit in /opt/demo/lib and the program in
    // /opt/demo/bin, ../lib becomes /opt/demo/lib and is dropped as a duplicate.
    folders << binDir << QDir::cleanPath(QDir(binDir).filePath(QStringLiteral("../lib")));
    folders.removeDuplicates();
    return folders;
}

QLibrary* loadAppLibrary(const QString& baseName, QStringList& errors)
{
    for (const QString& folder : appLibraryFolders()) {
        auto library = std::make_unique<QLibrary>(QDir(folder).filePath(baseName));
        if (library->load())
            return library.release();
        // Reasons from earlier folders stay in the list even when a later one loads, so only the
        // returned pointer tells success.
        errors << library->errorString();
    }
    return nullptr;
}

} // namespace tk
