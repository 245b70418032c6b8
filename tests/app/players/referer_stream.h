#pragma once

#include "tools/loopback-http/fake_http_server.h"

#include <QDir>
#include <QFile>

namespace ts {

// Serves the files of `folder` under /hls/ on `server`, for requests that
// carry `referer` only (403 for any other), as the platform's protected
// media do.
inline void serveRefererStream(FakeHttpServer& server, const QString& folder, const QByteArray& referer)
{
    server.onPrefix("GET", QStringLiteral("/hls/"), [folder, referer](const RecordedRequest& request) {
        QFile file(QDir(folder).filePath(request.path.mid(5)));
        if (request.header("Referer") != referer || !file.open(QIODevice::ReadOnly))
            return FakeReply::empty(403);
        return FakeReply{200, {{"Content-Type", "application/octet-stream"}}, file.readAll()};
    });
}

} // namespace ts
