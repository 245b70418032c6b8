#include "platform/downloader/task_transfer.h"

#include "platform/downloader/task_database.h"
#include "toolkit/net/url_policy.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>

#include <algorithm>
#include <cerrno>

namespace os {
namespace {

// Re-reading committed bytes goes in pieces of this size.
constexpr qint64 kVerifyPiece = 1024 * 1024;
// A few restarts from zero per attempt: a server whose answers never fit
// together fails the task instead of looping.
constexpr int kMostRestarts = 2;
// The row's progress is saved at most this often between commits.
constexpr qint64 kProgressSaveMs = 1000;

bool isDiskFull(int errorNumber)
{
    return errorNumber == ENOSPC || errorNumber == EDQUOT;
}

// Worth another try: the connection or the server may be back later.
bool isTransient(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProtocolFailure:
        return true;
    default:
        return false;
    }
}

bool isRetryStatus(int status)
{
    return status == 408 || status == 429 || status >= 500;
}

// The SHA-256 of the bytes from `start` to `end` as `file` holds them; empty
// when they cannot all be read. Runs on a pool thread beside the transfer's,
// which waits for it.
QByteArray chunkDigest(const PartFile& file, qint64 start, qint64 end) noexcept
{
    try {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (qint64 offset = start; offset < end;) {
            const QByteArray piece = file.read(offset, std::min(kVerifyPiece, end - offset));
            if (piece.isEmpty()) {
                return {};
            }
            hash.addData(piece);
            offset += piece.size();
        }
        return hash.result();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

TaskTransfer::TaskTransfer(DownloadTask task, QNetworkAccessManager& network, TaskDatabase& database, DownloadDisk disk,
                           TransferSettings settings, QObject* parent)
    : QObject(parent),
      m_task(std::move(task)),
      m_network(network),
      m_database(database),
      m_disk(std::move(disk)),
      m_settings(settings),
      m_buffer(int(std::min<qint64>(settings.readBufferBytes, kChunkBytes)), Qt::Uninitialized)
{}

TaskTransfer::~TaskTransfer()
{
    dropReply();
}

int TaskTransfer::progress() const
{
    const qint64 length = m_task.resume.entityLength;
    if (length <= 0) {
        return 0;
    }
    return int(std::min<qint64>(99, m_written * 100 / length));
}

void TaskTransfer::start()
{
    dropReply();
    m_ending = false;
    m_headersTaken = false;
    m_madeProgress = false;
    try {
        if (!m_file) {
            (void)QDir().mkpath(m_task.savedDir);
            m_file = std::make_unique<PartFile>(m_task.partPath(), m_disk);
            verifyCommitted();
        } else {
            // A retry: the digests so far cover exactly the committed bytes.
            m_file->truncate(m_written);
        }
    } catch (const PartFileError& error) {
        writeFailed(error);
        return;
    }
    // Without a validator a range could join two versions of the file.
    const bool validated = !m_task.resume.etag.isEmpty() || !m_task.resume.lastModified.isEmpty();
    if (m_written > 0 && !validated) {
        resetToZero();
    }
    sendRequest();
}

void TaskTransfer::verifyCommitted()
{
    m_fileSha256.reset();
    qint64 start = 0;
    qsizetype good = 0;
    for (const CommittedChunk& chunk : std::as_const(m_task.resume.chunks)) {
        QCryptographicHash chunkHash(QCryptographicHash::Sha256);
        for (qint64 offset = start; offset < chunk.end;) {
            const QByteArray piece = m_file->read(offset, std::min(kVerifyPiece, chunk.end - offset));
            if (piece.isEmpty()) {
                break;
            }
            chunkHash.addData(piece);
            m_fileSha256.addData(piece);
            offset += piece.size();
        }
        if (chunkHash.result() != chunk.sha256) {
            break;
        }
        ++good;
        start = chunk.end;
    }
    if (good < m_task.resume.chunks.size()) {
        qWarning().noquote() << "Download" << m_task.taskId << "goes on from byte" << start
                             << "as its part file does not match what was committed after it";
        m_task.resume.chunks.resize(good);
        (void)m_database.setResume(m_task.taskId, m_task.resume, m_task.progress);
        // The whole-file digest took in the bad chunk too: once more, from the good ones.
        verifyCommitted();
        return;
    }
    m_written = start;
    m_chunkStart = start;
    m_file->truncate(m_written);
}

void TaskTransfer::sendRequest()
{
    QNetworkRequest request{QUrl(m_task.url)};
    for (const auto& [name, value] : std::as_const(m_task.headers)) {
        request.setRawHeader(name, value);
    }
    // The bytes as stored, so that ranges and lengths count them.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // Only the task's own headers go out: no cookie is sent or kept.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setTransferTimeout(int(m_settings.stallTimeout.count()));
    if (m_written > 0) {
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_written) + '-');
        request.setRawHeader("If-Range",
                             isStrongEtag(m_task.resume.etag) ? m_task.resume.etag : m_task.resume.lastModified);
    }
    m_reply = m_network.get(request);
    m_reply->setReadBufferSize(m_settings.readBufferBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &TaskTransfer::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &TaskTransfer::onFinished);
    connect(m_reply, &QNetworkReply::redirected, this, &TaskTransfer::onRedirected);
}

void TaskTransfer::onRedirected(const QUrl& url)
{
    const bool downgrade = QUrl(m_task.url).scheme() == u"https" && url.scheme() != u"https";
    if (!tk::isAllowedUrl(url) || downgrade) {
        end(TransferEnd::Kind::Failed, download_messages::redirectRefused());
        return;
    }
    m_reply->redirectAllowed();
}

bool TaskTransfer::takeHeaders()
{
    if (m_headersTaken) {
        return true;
    }
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || status == 416 || (status >= 300 && status < 400)) {
        // No answer yet, or one onFinished settles.
        return false;
    }
    m_headersTaken = true;
    if (isRetryStatus(status)) {
        end(TransferEnd::Kind::Retry);
        return false;
    }
    if (status != 200 && status != 206) {
        end(TransferEnd::Kind::Failed, download_messages::refused(status));
        return false;
    }
    if (!(status == 206 ? takeRange() : takeWholeFile(m_written > 0))) {
        return false;
    }
    expectDigests();
    const qint64 length = m_task.resume.entityLength;
    if (length >= 0 && m_disk.freeBytes(m_task.savedDir) < length - m_written) {
        end(TransferEnd::Kind::Paused, download_messages::diskFull());
        return false;
    }
    return true;
}

bool TaskTransfer::takeWholeFile(bool resumed)
{
    // The server ignored the range or the file changed: start again, with
    // this reply's body.
    if (resumed) {
        resetToZero();
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray etag = m_reply->rawHeader("ETag");
    m_task.resume.entityLength = length.isValid() ? length.toLongLong() : -1;
    m_task.resume.etag = isStrongEtag(etag) ? etag : QByteArray();
    m_task.resume.lastModified = m_reply->rawHeader("Last-Modified");
    (void)m_database.setResume(m_task.taskId, m_task.resume, 0);
    return true;
}

bool TaskTransfer::takeRange()
{
    const ResumeState& resume = m_task.resume;
    const std::optional<ContentRange> range = parseContentRange(m_reply->rawHeader("Content-Range"));
    const QByteArray etag = m_reply->rawHeader("ETag");
    const QByteArray lastModified = m_reply->rawHeader("Last-Modified");
    const bool fits = range && range->first == m_written && range->last == range->total - 1 &&
                      (resume.entityLength < 0 || range->total == resume.entityLength);
    const bool sameFile =
        (etag.isEmpty() || resume.etag.isEmpty() || etag == resume.etag) &&
        (lastModified.isEmpty() || resume.lastModified.isEmpty() || lastModified == resume.lastModified);
    if (!fits || !sameFile) {
        restartFromZero();
        return false;
    }
    m_task.resume.entityLength = range->total;
    return true;
}

void TaskTransfer::expectDigests()
{
    m_expected = reprDigests(m_reply->rawHeader("Repr-Digest"));
    m_expectedMd5 = contentMd5(m_reply->rawHeader("Content-MD5"));
    m_bodyMd5.reset();
    if (m_expectedMd5) {
        m_bodyMd5.emplace(QCryptographicHash::Md5);
    }
    m_fileSha512.reset();
    const bool wantsSha512 = std::any_of(m_expected.cbegin(), m_expected.cend(), [](const ExpectedDigest& digest) {
        return digest.algorithm == QCryptographicHash::Sha512;
    });
    if (!wantsSha512) {
        return;
    }
    // Rarely asked: the committed bytes are read once more for it.
    m_fileSha512.emplace(QCryptographicHash::Sha512);
    for (qint64 offset = 0; offset < m_written;) {
        const QByteArray piece = m_file->read(offset, std::min(kVerifyPiece, m_written - offset));
        if (piece.isEmpty()) {
            break;
        }
        m_fileSha512->addData(piece);
        offset += piece.size();
    }
}

void TaskTransfer::onReadyRead()
{
    if (!m_reply || !takeHeaders()) {
        return;
    }
    const qint64 length = m_task.resume.entityLength;
    while (m_reply && m_reply->bytesAvailable() > 0) {
        const qint64 room = kChunkBytes - (m_written - m_chunkStart);
        const qint64 got = m_reply->read(m_buffer.data(), std::min<qint64>(room, m_buffer.size()));
        if (got <= 0) {
            break;
        }
        if (length >= 0 && m_written + got > length) {
            end(TransferEnd::Kind::Failed, download_messages::answersDisagree());
            return;
        }
        try {
            m_file->append(m_buffer.constData(), got);
        } catch (const PartFileError& error) {
            writeFailed(error);
            return;
        }
        const QByteArrayView piece(m_buffer.constData(), got);
        if (m_fileSha512) {
            m_fileSha512->addData(piece);
        }
        if (m_bodyMd5) {
            m_bodyMd5->addData(piece);
        }
        m_written += got;
        m_madeProgress = true;
        if (m_written - m_chunkStart == kChunkBytes && !commitChunk()) {
            return;
        }
        reportProgress();
    }
}

bool TaskTransfer::commitChunk()
{
    if (m_written == m_chunkStart) {
        return true;
    }
    const qint64 start = m_chunkStart;
    const qint64 end = m_written;
    // The chunk's digest on another thread while this one takes the same
    // bytes into the whole file's and syncs: one pass of hashing in the time
    // of the transfer, as a client that hashes once would spend.
    const PartFile& file = *m_file;
    QFuture<QByteArray> digest = QtConcurrent::run([&file, start, end] { return chunkDigest(file, start, end); });
    try {
        for (qint64 offset = start; offset < end;) {
            const QByteArray piece = m_file->read(offset, std::min(kVerifyPiece, end - offset));
            if (piece.isEmpty()) {
                throw PartFileError("the part file is shorter than what was written", EIO);
            }
            m_fileSha256.addData(piece);
            offset += piece.size();
        }
        m_file->sync();
    } catch (const PartFileError& error) {
        digest.waitForFinished();
        writeFailed(error);
        return false;
    }
    const QByteArray sha256 = digest.result();
    if (sha256.isEmpty()) {
        writeFailed(PartFileError("the part file does not read back", EIO));
        return false;
    }
    m_task.resume.chunks.append({end, sha256});
    m_chunkStart = end;
    m_task.progress = progress();
    (void)m_database.setResume(m_task.taskId, m_task.resume, m_task.progress);
    m_progressSaved.start();
    return true;
}

void TaskTransfer::onFinished()
{
    if (!m_reply) {
        return;
    }
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = m_reply->error();
    if (status == 416) {
        // Every byte was there already: the last run stopped before the rename.
        const std::optional<qint64> length = unsatisfiedLength(m_reply->rawHeader("Content-Range"));
        if (length && *length == m_written && m_task.resume.entityLength == m_written) {
            expectDigests();
            finish();
        } else {
            restartFromZero();
        }
        return;
    }
    onReadyRead();
    if (!m_reply) {
        return;
    }
    if (!m_headersTaken && status != 0) {
        // A reply without a body, or a redirect that was not followed.
        end(isRetryStatus(status) ? TransferEnd::Kind::Retry : TransferEnd::Kind::Failed,
            download_messages::refused(status));
        return;
    }
    if (error == QNetworkReply::SslHandshakeFailedError) {
        end(TransferEnd::Kind::Failed, download_messages::certificateRefused());
        return;
    }
    const qint64 length = m_task.resume.entityLength;
    if (error != QNetworkReply::NoError || (length >= 0 && m_written < length)) {
        if (error == QNetworkReply::NoError || isTransient(error)) {
            // A failed sync has ended the attempt already.
            if (commitChunk()) {
                end(TransferEnd::Kind::Retry);
            }
        } else {
            end(TransferEnd::Kind::Failed, m_reply->errorString());
        }
        return;
    }
    finish();
}

void TaskTransfer::finish()
{
    // The last bytes into the whole file's digest.
    if (!commitChunk()) {
        return;
    }
    bool matches = !m_expectedMd5 || m_bodyMd5->result() == *m_expectedMd5;
    for (const ExpectedDigest& digest : std::as_const(m_expected)) {
        const QByteArray actual =
            digest.algorithm == QCryptographicHash::Sha256 ? m_fileSha256.result() : m_fileSha512->result();
        matches = matches && actual == digest.value;
    }
    if (!matches) {
        end(TransferEnd::Kind::Failed, download_messages::digestMismatch());
        return;
    }
    try {
        m_file->sync();
        m_file.reset();
        PartFile::moveIntoPlace(m_task.partPath(), m_task.filePath());
    } catch (const PartFileError& error) {
        writeFailed(error);
        return;
    }
    m_task.resume = {};
    (void)m_database.setResume(m_task.taskId, m_task.resume, 100);
    end(TransferEnd::Kind::Complete);
}

void TaskTransfer::resetToZero()
{
    m_task.resume = {};
    m_written = 0;
    m_chunkStart = 0;
    m_fileSha256.reset();
    try {
        m_file->truncate(0);
    } catch (const PartFileError& error) {
        qWarning().noquote() << "Download" << m_task.taskId << "part file not cut:" << error.what();
    }
    (void)m_database.setResume(m_task.taskId, m_task.resume, 0);
}

void TaskTransfer::restartFromZero()
{
    if (++m_restarts > kMostRestarts) {
        end(TransferEnd::Kind::Failed, download_messages::answersDisagree());
        return;
    }
    dropReply();
    resetToZero();
    m_headersTaken = false;
    sendRequest();
}

void TaskTransfer::writeFailed(const PartFileError& error)
{
    if (m_ending) {
        return;
    }
    qWarning().noquote() << "Download" << m_task.taskId << "not written:" << error.what();
    if (isDiskFull(error.errorNumber())) {
        end(TransferEnd::Kind::Paused, download_messages::diskFull());
    } else {
        end(TransferEnd::Kind::Failed, download_messages::notWritten(QString::fromLocal8Bit(error.what())));
    }
}

void TaskTransfer::reportProgress()
{
    const int percent = progress();
    if (percent == m_reportedProgress) {
        return;
    }
    m_reportedProgress = percent;
    DownloadProgress::instance().report(m_task.taskId, int(DownloadTaskStatus::running), percent);
    if (!m_progressSaved.isValid() || m_progressSaved.elapsed() >= kProgressSaveMs) {
        m_task.progress = percent;
        (void)m_database.setProgress(m_task.taskId, percent);
        m_progressSaved.start();
    }
}

void TaskTransfer::stop()
{
    dropReply();
    m_ending = true;
    if (m_file) {
        (void)commitChunk();
    }
}

void TaskTransfer::end(TransferEnd::Kind kind, const QString& message)
{
    if (std::exchange(m_ending, true)) {
        return;
    }
    dropReply();
    if ((kind == TransferEnd::Kind::Paused || kind == TransferEnd::Kind::Retry) && m_file) {
        // What was written is kept; a sync that fails here leaves the
        // chunks unrecorded, and the next attempt asks for them again.
        (void)commitChunk();
    }
    if (kind == TransferEnd::Kind::Failed) {
        m_file.reset();
        (void)QFile::remove(m_task.partPath());
        m_task.resume = {};
        m_written = 0;
        (void)m_database.setResume(m_task.taskId, m_task.resume, 0);
    }
    m_task.progress = kind == TransferEnd::Kind::Complete ? 100 : progress();
    Q_EMIT ended({.kind = kind, .message = message, .madeProgress = m_madeProgress});
}

void TaskTransfer::dropReply()
{
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply = nullptr;
        reply->disconnect(this);
        if (reply->isRunning()) {
            reply->abort();
        }
        reply->deleteLater();
    }
}

} // namespace os
