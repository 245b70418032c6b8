#include "platform/firebase/crashlytics/crash_report_store.h"

#include "platform/firebase/common/firebase_exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace firebase {
namespace {

constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerOnlyDirectory =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr int kMaxNameAttempts = 1000;

[[noreturn]] void ioError(const QString& what)
{
    throw FirebaseException(QStringLiteral("io-error"), what);
}

// Names sort by time, then by their number within one millisecond.
QString reportName(qint64 timeMs, int number)
{
    return QStringLiteral("report-%1-%2.json")
        .arg(timeMs, 13, 10, QLatin1Char('0'))
        .arg(number, 3, 10, QLatin1Char('0'));
}

} // namespace

CrashReportStore::CrashReportStore(QString directory, QString ownedRoot)
    : m_directory(QDir::cleanPath(directory)),
      m_ownedRoot(ownedRoot.isEmpty() ? m_directory : QDir::cleanPath(ownedRoot))
{}

void CrashReportStore::prepareDirectory() const
{
    // The folders, the directory first, up to the first one that exists.
    QStringList missing;
    for (QString folder = m_directory; !QFileInfo::exists(folder); folder = QFileInfo(folder).path()) {
        if (!missing.isEmpty() && missing.constLast() == folder)
            ioError(QStringLiteral("cannot make the crash report directory"));
        missing.append(folder);
    }
    for (auto folder = missing.crbegin(); folder != missing.crend(); ++folder) {
        if (!QDir().mkdir(*folder, kOwnerOnlyDirectory) && !QFileInfo(*folder).isDir())
            ioError(QStringLiteral("cannot make the crash report directory"));
    }
    // Also tightens folders that an older version left more open.
    for (QString folder = m_directory;; folder = QFileInfo(folder).path()) {
        if (!QFile::setPermissions(folder, kOwnerOnlyDirectory))
            ioError(QStringLiteral("cannot restrict the crash report directory"));
        if (folder == m_ownedRoot || !folder.startsWith(m_ownedRoot + QLatin1Char('/')))
            break;
    }
}

void CrashReportStore::add(const QByteArray& report, qint64 timeMs)
{
    prepareDirectory();
    const QDir directory(m_directory);
    for (int number = 0; number < kMaxNameAttempts; ++number) {
        QFile file(directory.filePath(reportName(timeMs, number)));
        // NewOnly with permissions creates the file with them in one step, so
        // the report is never readable by others, not even for a moment.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnlyFile))
            continue;
        if (file.write(report) != report.size() || !file.flush())
            ioError(QStringLiteral("cannot write a crash report"));
        file.close();
        QStringList files = reportFiles();
        while (files.size() > kMaxReports)
            QFile::remove(files.takeFirst());
        return;
    }
    ioError(QStringLiteral("cannot create a crash report file"));
}

QStringList CrashReportStore::reportFiles() const
{
    const QDir directory(m_directory);
    QStringList files;
    for (const QString& name : directory.entryList({QStringLiteral("report-*.json")}, QDir::Files, QDir::Name))
        files.append(directory.filePath(name));
    return files;
}

} // namespace firebase
