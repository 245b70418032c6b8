#pragma once

#include "platform/downloader/download_disk.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace os {

// A file operation that failed, with its errno.
class PartFileError final : public std::runtime_error {
public:
    PartFileError(const std::string& what, int errorNumber);
    [[nodiscard]] int errorNumber() const { return m_errorNumber; }

private:
    int m_errorNumber;
};

// The file a download's bytes go to until it is whole, written only at its
// end. Opened 0600 without following a symbolic link, so nothing planted at
// its path redirects the bytes.
class PartFile final {
public:
    // Opens or creates `path`; throws PartFileError.
    PartFile(const QString& path, DownloadDisk disk);
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    [[nodiscard]] qint64 size() const;
    // Cuts (or extends) the file to `length` and writes from there on.
    void truncate(qint64 length);
    // Up to `length` bytes from `offset`; fewer at the end.
    [[nodiscard]] QByteArray read(qint64 offset, qint64 length) const;
    // Writes all of `data` at the end; throws PartFileError (ENOSPC when the
    // disk is full) with what was written before staying written.
    void append(const char* data, qint64 length);
    // Until what was written is on disk (fdatasync).
    void sync();
    // A second descriptor of the file, for a sync on another thread; the
    // caller closes it.
    [[nodiscard]] int duplicateHandle() const;

    // Renames `part` over `final` in one step and syncs their folder, so
    // after a crash either the old state or the whole file is there.
    static void moveIntoPlace(const QString& part, const QString& final);

private:
    QString m_path;
    DownloadDisk m_disk;
    int m_fd = -1;
};

} // namespace os
