#pragma once

#include "app/ui/network_image_cache.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QEventLoop>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

// Pictures the list benchmarks serve and load into the image cache first, so
// that both sides of a run find them there.

// A PNG of `size` in one colour.
inline QByteArray solidPng(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Loads every picture at `urls` once through the image cache; stops the
// program when one does not load.
inline void warmImageCache(const QList<QUrl>& urls)
{
    QObject owner;
    int pending = int(urls.size());
    QEventLoop loop;
    for (const QUrl& url : urls) {
        NetworkImageCache::shared().loadFor(&owner, url, [&](const QImage& image) {
            if (image.isNull())
                qFatal("a picture did not load");
            if (--pending == 0)
                loop.quit();
        });
    }
    if (pending > 0)
        loop.exec();
}

// Serves `count` pictures of `size` under `folder` (`<folder>/<i>.png`, each
// of another hue), loads them into the image cache and gives their addresses.
inline QList<QUrl> serveCachedPictures(ts::FakeHttpServer& server, int count, const QString& folder, QSize size)
{
    NetworkImageCache::shared().clear();
    QList<QUrl> urls;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/%2.png").arg(folder).arg(i);
        server.on("GET", path, ts::FakeReply::text(solidPng(size, QColor::fromHsv(i * 360 / count, 180, 225))));
        urls.push_back(server.url(path));
    }
    warmImageCache(urls);
    return urls;
}
