#pragma once

#include "toolkit/async/completer.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <memory>

class QNetworkAccessManager;
class QNetworkDiskCache;
class QObject;
class SessionCookieJar;

// The app's cache of server pictures: each URL is downloaded once and kept on
// disk, reduced to fit kMaxStoredSize, so later loads (in this run or the
// next) read the disk only. Loads of a URL already on its way share its one
// download. Only https URLs, or plain http to a loopback address, are
// fetched; redirects are held to the same rule and never go from https to
// http. The pictures (profile photos among them) and the cookies of their
// servers belong to the signed-in session: a sign-out empties the cache
// (clearAtSignOut), and a download that lands after it is handed to its
// waiters but not kept. UI thread only.
class NetworkImageCache final {
public:
    // The largest picture kept, width and height; larger ones are scaled
    // down with their aspect ratio.
    static constexpr QSize kMaxStoredSize{800, 600};

    // How a downloaded picture is kept and handed over.
    enum class Keep {
        // Scaled down to fit kMaxStoredSize.
        fitted,
        // Pixel for pixel, whatever its size: for pictures that are read by
        // a machine (a payment code), which a smooth reduction would blur.
        whole,
    };

    // Keeps its files in `directory`. Loads still running must not outlive it.
    explicit NetworkImageCache(const QString& directory);
    ~NetworkImageCache();
    Q_DISABLE_COPY_MOVE(NetworkImageCache)

    // The process-wide cache in "images" under the app's cache folder,
    // made on first use and deleted with the application object.
    [[nodiscard]] static NetworkImageCache& shared();
    // Makes every sign-out empty the shared cache's folder, kept pictures of
    // earlier runs included; called once at start.
    static void clearAtSignOut();

    // Removes every kept picture.
    void clear();

    // The picture at `url`, or a null image when the URL is refused, the
    // download fails or its bytes are no picture. Never throws. A load that
    // joins a download on its way gets that download's picture, kept as its
    // first load asked.
    [[nodiscard]] QCoro::Task<QImage> load(QUrl url, Keep keep = Keep::fitted);

    // Starts loading `url` for `owner`; `done` is called with the outcome
    // unless `owner` is gone by then.
    void loadFor(QObject* owner, QUrl url, std::function<void(const QImage&)> done, Keep keep = Keep::fitted);

private:
    [[nodiscard]] QImage storedImage(const QUrl& url);
    [[nodiscard]] QCoro::Task<QImage> download(QUrl url, Keep keep);
    void store(const QUrl& url, const QByteArray& bytes);

    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<QNetworkDiskCache> m_disk;
    // Owned by m_network.
    SessionCookieJar* m_cookies;
    // Downloads under way, by URL.
    std::map<QUrl, std::shared_ptr<tk::Completer<QImage>>> m_downloads;
};
