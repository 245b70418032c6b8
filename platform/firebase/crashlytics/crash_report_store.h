#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace firebase {

// Crash reports kept on this device, since there is no upload service here:
// one file per report in a directory only the user may enter (0700), each file
// readable by the user only (0600, set as it is created), the oldest removed
// beyond kMaxReports.
class CrashReportStore final {
public:
    static constexpr qsizetype kMaxReports = 32;

    // The directory is made when the first report is written, with every
    // missing folder above it, each 0700 from the start. `ownedRoot`, the
    // directory or a folder above it that holds nothing but reports, is made
    // 0700 with every folder down to the directory even when it exists
    // already (an older version left it more open); none means the
    // directory alone.
    explicit CrashReportStore(QString directory, QString ownedRoot = {});

    [[nodiscard]] const QString& directory() const { return m_directory; }

    // Throws FirebaseException "io-error" when the report cannot be written.
    void add(const QByteArray& report, qint64 timeMs);
    // Full paths, oldest first.
    [[nodiscard]] QStringList reportFiles() const;

private:
    void prepareDirectory() const;

    QString m_directory;
    QString m_ownedRoot;
};

} // namespace firebase
