#include "app/helpers/pdf_copy_cache.h"

#include "app/config/default_config.h"
#include "app/storage/account_traces.h"
#include "app/storage/session_generation.h"
#include "platform/downloader/safe_file_name.h"
#include "toolkit/net/url_policy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <qcoro/qcoronetworkreply.h>

#include <memory>
#include <stdexcept>

#include <unistd.h>

namespace PdfCopyCache {
namespace {

constexpr int kPdfTransferTimeoutMs = 30'000;
constexpr int kPdfMaxRedirects = 5;
// Enough of the link's own name to recognise the file by; the digest keeps
// the name unique.
constexpr qsizetype kPdfNamePartLength = 80;
constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QNetworkAccessManager& pdfNetwork()
{
    static auto* network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

// The reply is let go after its last signal has been handled; none of its
// signals reaches the coroutine that is gone by then.
struct PdfReplyDeleter {
    void operator()(QNetworkReply* reply) const
    {
        reply->disconnect();
        reply->deleteLater();
    }
};

// A copy is read only when it is what this cache writes: a plain, non-empty
// file of this user's.
bool isTrustedCopy(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isSymLink() && info.isFile() && info.size() > 0 && info.ownerId() == ::getuid();
}

bool isSecurePdfRedirect(const QUrl& from, const QUrl& to)
{
    return tk::isAllowedUrl(to) && !(from.scheme() == u"https" && to.scheme() != u"https");
}

} // namespace

QString folder()
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/pdf-copies");
    // A link planted in the folder's place would take the copies elsewhere.
    if (QFileInfo(path).isSymLink())
        (void)QFile::remove(path);
    (void)QDir().mkpath(path);
    (void)QFile::setPermissions(path, kOwnerOnlyFolder);
    return path;
}

QString fileNameFor(const QString& link)
{
    const QString lastSegment = QUrl(link.trimmed()).path().section(u'/', -1);
    const QByteArray digest = QCryptographicHash::hash(link.trimmed().toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("v1_") + QString::fromLatin1(digest.left(16)) + u'_' +
           os::safeFileName(lastSegment).right(kPdfNamePartLength);
}

QCoro::Task<QString> cachePdfCopy(QString link)
{
    const QUrl url(link.trimmed());
    if (!url.isValid() || !tk::isAllowedUrl(url))
        throw std::runtime_error("This PDF's address cannot be opened");
    const QString path = QDir(folder()).filePath(fileNameFor(link));
    if (isTrustedCopy(path))
        co_return path;
    // Whatever else lies there goes; a symlink goes itself, its target stays
    // untouched.
    (void)QFile::remove(path);

    const SessionFence session;
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly) || !file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw std::runtime_error("The PDF could not be saved on this device");
    QNetworkRequest request(url);
    for (const auto& [name, value] : DefaultConfig::getRefererHeader())
        request.setRawHeader(name, value);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kPdfMaxRedirects);
    request.setTransferTimeout(kPdfTransferTimeoutMs);
    const std::unique_ptr<QNetworkReply, PdfReplyDeleter> reply(pdfNetwork().get(request));
    QNetworkReply* const source = reply.get();
    QSaveFile* const target = file.get();
    QObject::connect(source, &QNetworkReply::redirected, source, [source](const QUrl& to) {
        if (isSecurePdfRedirect(source->url(), to))
            Q_EMIT source->redirectAllowed();
        else
            source->abort();
    });
    // Written as it arrives: a long PDF is never held in memory whole.
    QObject::connect(source, &QNetworkReply::readyRead, source, [source, target] {
        if (target->write(source->readAll()) < 0)
            source->abort();
    });
    co_await qCoro(source).waitForFinished();
    const bool written = target->write(source->readAll()) >= 0;
    const int status = source->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (source->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        if (!written)
            throw std::runtime_error("The PDF could not be saved on this device");
        if (status >= 300)
            throw std::runtime_error("The PDF could not be downloaded (the server answered " + std::to_string(status) +
                                     ")");
        throw std::runtime_error("The PDF could not be downloaded: " + source->errorString().toStdString());
    }
    const QVariant length = source->header(QNetworkRequest::ContentLengthHeader);
    if (!source->hasRawHeader("Content-Encoding") && length.isValid() && length.toLongLong() != target->size())
        throw std::runtime_error("The PDF could not be downloaded whole");
    // A copy that arrives after a sign-out belongs to no one.
    if (!session.holds())
        throw std::runtime_error("The PDF was downloaded for an account that has signed out");
    if (!written || !target->commit())
        throw std::runtime_error("The PDF could not be saved on this device");
    co_return path;
}

void discard(const QString& path)
{
    (void)QFile::remove(path);
}

void clear()
{
    QDir(folder()).removeRecursively();
    (void)folder();
}

void clearAtSignOut()
{
    AccountTraces::add(QStringLiteral("pdf copies"), &clear);
}

} // namespace PdfCopyCache
