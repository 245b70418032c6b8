/*
 * Loads pictures by URL, from a disk folder first and from the network otherwise. load() checks
 * the URL, then the disk, then the downloads under way, and only then starts download(), which
 * decodes, shrinks and stores the bytes before handing back the image. m_downloads ties
 * simultaneous loads of one URL to a single request. A session fence taken before the request
 * decides at the end whether the picture may be stored. Failures of any step come out as a null
 * image.
 */
#include "app/ui/network_image_cache.h"

#include "app/api/session_cookie_jar.h"
#include "app/storage/account_traces.h"
#include "app/storage/session_generation.h"
#include "platform/firebase/common/url_policy.h"
#include "toolkit/async/detach.h"
#include "toolkit/engine/application_wide.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QNetworkAccessManager>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QStandardPaths>

#include <qcoro/qcoronetworkreply.h>

#include <utility>

namespace {

constexpr int kTransferTimeoutMs = 30'000;
constexpr int kMaxRedirects = 5;

// The awaiting coroutine can resume from inside the reply's own finished signal, where deleting
// the reply at once would destroy an object still in use. deleteLater() waits for the event loop.
struct LaterDeleter {
    void operator()(QObject* object) const { object->deleteLater(); }
};

QImage decode(QIODevice* device, QByteArray* format = nullptr)
{
    QImageReader reader(device);
    // Photos carry their rotation in their EXIF data.
    reader.setAutoTransform(true);
    // The format is asked for before read(), while the device still stands at the start of the
    // picture's data.
    if (format)
        *format = reader.format();
    return reader.read();
}

bool isSecureRedirect(const QUrl& from, const QUrl& to)
{
    return firebase::isAllowedUrl(to) &&
           !(from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https"));
}

// The bytes to keep for a picture read as `format`: the download itself when
// it fits or is kept whole, else the picture scaled to fit, in the same
// format where one can be written (PNG otherwise).
QByteArray storedBytes(const QByteArray& downloaded, const QByteArray& format, QImage& picture,
                       NetworkImageCache::Keep keep)
{
    const QSize limit = NetworkImageCache::kMaxStoredSize;
    if (keep == NetworkImageCache::Keep::whole ||
        (picture.width() <= limit.width() && picture.height() <= limit.height()))
        return downloaded;
    // The picture is a reference parameter, so the caller's image shrinks as well and the first
    // load shows the same size as later loads from disk. A picture of 1600 by 900 becomes 800 by
    // 450, as the width is the tighter limit.
    picture = picture.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt can read some formats it cannot write, GIF for one. The change to PNG does no harm later,
    // since decode() tells the format from the content.
    const bool writable = QImageWriter::supportedImageFormats().contains(format);
    picture.save(&buffer, writable ? format.constData() : "png");
    return bytes;
}

} // namespace

NetworkImageCache::NetworkImageCache(const QString& directory)
    : m_network(std::make_unique<QNetworkAccessManager>()),
      m_disk(std::make_unique<QNetworkDiskCache>()),
      m_cookies(new SessionCookieJar)
{
    // The disk cache is not installed in the network manager, so pictures reach the folder through
    // store() alone. Its maximum size stays at Qt's default, which means older pictures may be
    // dropped and downloaded again.
    m_disk->setCacheDirectory(directory);
    m_network->setCookieJar(m_cookies);
}

NetworkImageCache::~NetworkImageCache() = default;

NetworkImageCache& NetworkImageCache::shared()
{
    return tk::ApplicationWide<NetworkImageCache>::get([] {
        return std::make_unique<NetworkImageCache>(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                                   QStringLiteral("/images"));
    });
}

void NetworkImageCache::clearAtSignOut()
{
    // shared() is called inside the callback, so the cache is created then if this run has not
    // used it yet, and files of earlier runs are still found.
    AccountTraces::add(QStringLiteral("network images"), [] { shared().clear(); });
}

void NetworkImageCache::clear()
{
    m_disk->clear();
}

QCoro::Task<QImage> NetworkImageCache::load(QUrl url, Keep keep)
{
    if (!firebase::isAllowedUrl(url))
        co_return QImage();
    if (QImage stored = storedImage(url); !stored.isNull())
        co_return stored;
    if (const auto running = m_downloads.find(url); running != m_downloads.end()) {
        // The copied pointer keeps the completer alive while this load waits, because the first
        // load erases the map entry before completing it.
        const std::shared_ptr<tk::Completer<QImage>> shared = running->second;
        co_return co_await shared->future();
    }
    const auto completer = std::make_shared<tk::Completer<QImage>>();
    // Nothing is awaited between the failed lookup above and this entry, so on the one thread no
    // second load can slip in and start its own download.
    m_downloads.emplace(url, completer);
    const QImage image = co_await download(url, keep);
    // The entry goes before the waiters are told, so one that loads the URL again does not join a
    // finished download. After a failure this also lets the next load try afresh.
    m_downloads.erase(url);
    completer->complete(image);
    co_return image;
}

void NetworkImageCache::loadFor(QObject* owner, QUrl url, std::function<void(const QImage&)> done, Keep keep)
{
    // The lambda captures nothing and takes everything as parameters, since a coroutine copies its
    // parameters into its frame while captures would die with the temporary lambda. When the
    // picture is on disk or the URL is refused, nothing suspends and `done` runs before loadFor()
    // returns.
    tk::detach([](NetworkImageCache* cache, QPointer<QObject> owner, QUrl url, std::function<void(const QImage&)> done,
                  Keep keep) -> QCoro::Task<> {
        const QImage image = co_await cache->load(std::move(url), keep);
        if (owner)
            done(image);
    }(this, owner, std::move(url), std::move(done), keep));
}

QImage NetworkImageCache::storedImage(const QUrl& url)
{
    const std::unique_ptr<QIODevice> data(m_disk->data(url));
    if (!data)
        return {};
    QImage image = decode(data.get());
    // A damaged file is fetched again.
    if (image.isNull())
        m_disk->remove(url);
    return image;
}

QCoro::Task<QImage> NetworkImageCache::download(QUrl url, Keep keep)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(kTransferTimeoutMs);
    SessionCookieJar::prepare(request);
    // The fence has to exist before the request is sent, so that a sign-out at any point of the
    // download is noticed.
    const SessionFence session;
    const std::unique_ptr<QNetworkReply, LaterDeleter> reply(m_network->get(request));
    QNetworkReply* raw = reply.get();
    // Under the user-verified policy the reply waits at each redirect until redirectAllowed is
    // emitted. abort() finishes it with an error instead, which ends in a null image below.
    QObject::connect(raw, &QNetworkReply::redirected, raw, [raw](const QUrl& target) {
        if (isSecureRedirect(raw->url(), target))
            Q_EMIT raw->redirectAllowed();
        else
            raw->abort();
    });
    co_await qCoro(raw).waitForFinished();
    // Cookies are handed over before the status check, so those of an error response are passed on
    // too.
    m_cookies->keepCookiesOf(*raw, session);

    // Without an HTTP response the attribute is empty and reads as 0, which the range check
    // rejects.
    const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (raw->error() != QNetworkReply::NoError || status < 200 || status > 299)
        co_return QImage();
    const QByteArray downloaded = raw->readAll();
    QBuffer buffer;
    buffer.setData(downloaded);
    buffer.open(QIODevice::ReadOnly);
    QByteArray format;
    QImage image = decode(&buffer, &format);
    if (image.isNull())
        co_return QImage();
    const QByteArray kept = storedBytes(downloaded, format, image, keep);
    // No await stands between this check and the write, so a sign-out cannot fall between them.
    if (session.holds())
        store(url, kept);
    co_return image;
}

void NetworkImageCache::store(const QUrl& url, const QByteArray& bytes)
{
    QNetworkCacheMetaData metaData;
    metaData.setUrl(url);
    metaData.setSaveToDisk(true);
    // prepare() returns null when the cache cannot take the entry. The picture is then just not
    // kept, and the load still succeeds. insert() takes the device back, so it must not be deleted
    // here.
    if (QIODevice* device = m_disk->prepare(metaData)) {
        device->write(bytes);
        m_disk->insert(device);
    }
}
