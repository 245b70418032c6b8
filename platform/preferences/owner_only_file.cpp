#include "platform/preferences/owner_only_file.h"

#include "platform/preferences/preferences_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace preferences {
namespace {

constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyFolder = kOwnerOnlyFile | QFileDevice::ExeOwner;

} // namespace

void makeOwnerOnlyFolder(const QString& folder)
{
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, kOwnerOnlyFolder)) {
        throw OpenError("cannot make the folder " + folder.toStdString() + " owner-only");
    }
}

void makeOwnerOnlyFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        throw OpenError(path.toStdString() + " is not a file");
    }
    if (!info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnlyFile)) {
            throw OpenError("cannot create " + path.toStdString() + ": " + file.errorString().toStdString());
        }
    }
    if (!QFile::setPermissions(path, kOwnerOnlyFile)) {
        throw OpenError("cannot make " + path.toStdString() + " owner-only");
    }
}

} // namespace preferences
