#include "platform/downloader/part_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {
namespace {

[[noreturn]] void fail(const std::string& what, const QString& path)
{
    const int error = errno;
    throw PartFileError(what + " " + QFile::encodeName(path).toStdString() + ": " + std::strerror(error), error);
}

} // namespace

PartFileError::PartFileError(const std::string& what, int errorNumber)
    : std::runtime_error(what), m_errorNumber(errorNumber)
{}

PartFile::PartFile(const QString& path, DownloadDisk disk) : m_path(path), m_disk(std::move(disk))
{
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        fail("cannot open", path);
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(m_fd);
        m_fd = -1;
        errno = EINVAL;
        fail("not a file:", path);
    }
}

PartFile::~PartFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

qint64 PartFile::size() const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        fail("cannot read the size of", m_path);
    }
    return info.st_size;
}

void PartFile::truncate(qint64 length)
{
    if (::ftruncate(m_fd, length) != 0 || ::lseek(m_fd, length, SEEK_SET) != length) {
        fail("cannot cut", m_path);
    }
}

QByteArray PartFile::read(qint64 offset, qint64 length) const
{
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(m_fd, bytes.data() + done, std::size_t(length - done), offset + done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            fail("cannot read", m_path);
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

void PartFile::append(const char* data, qint64 length)
{
    while (length > 0) {
        const ssize_t written = m_disk.write(m_fd, data, std::size_t(length));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = ENOSPC;
            }
            fail("cannot write", m_path);
        }
        data += written;
        length -= written;
    }
}

void PartFile::sync()
{
    if (::fdatasync(m_fd) != 0) {
        fail("cannot sync", m_path);
    }
}

int PartFile::duplicateHandle() const
{
    const int fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0) {
        fail("cannot open again", m_path);
    }
    return fd;
}

void PartFile::moveIntoPlace(const QString& part, const QString& final)
{
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(final).constData()) != 0) {
        fail("cannot rename", part);
    }
    const QString folder = QFileInfo(final).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        fail("cannot open", folder);
    }
    const int synced = ::fsync(fd);
    ::close(fd);
    if (synced != 0) {
        fail("cannot sync", folder);
    }
}

} // namespace os
