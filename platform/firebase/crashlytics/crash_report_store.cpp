#include "platform/firebase/crashlytics/crash_report_store.h"

#include "platform/firebase/common/firebase_exception.h"

#include <QDir>
#include <QFile>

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

CrashReportStore::CrashReportStore(QString directory) : m_directory(std::move(directory))
{}

void CrashReportStore::prepareDirectory() const
{
    if (!QDir().mkpath(m_directory))
        ioError(QStringLiteral("cannot make the crash report directory"));
    // Also tightens a directory that an older version left more open.
    if (!QFile::setPermissions(m_directory, kOwnerOnlyDirectory))
        ioError(QStringLiteral("cannot restrict the crash report directory"));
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
