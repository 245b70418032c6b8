#pragma once

#include "app/ui/network_image_cache.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QEventLoop>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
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
