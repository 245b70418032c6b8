#pragma once

#include "platform/player/player_options.h"
#include "tests/support/media/test_media.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace ts {

// Players without a screen or a sound device, playing from a fresh download
// folder that holds one generated 100-second clip (made once per suite).
class PlayerTest : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<QTemporaryDir>();
        s_clip = makeVideoFile(s_folder->path(), ClipSpec{100, {160, 120}, 5});
    }
    static void TearDownTestSuite() { s_folder.reset(); }

protected:
    void SetUp() override
    {
        m_saved = player::globalPlayerOptions();
        player::GlobalPlayerOptions& options = player::globalPlayerOptions();
        options.videoOutput = player::VideoOutput::none;
        options.audioOutput = false;
        options.downloadDirectory = s_folder->path();
    }
    void TearDown() override { player::globalPlayerOptions() = m_saved; }

    [[nodiscard]] static QString downloadFolder() { return s_folder->path(); }
    [[nodiscard]] static QString clipPath() { return s_clip; }

private:
    inline static std::unique_ptr<QTemporaryDir> s_folder;
    inline static QString s_clip;
    player::GlobalPlayerOptions m_saved;
};

// Serves the files of `folder` under `prefix`; 404 for any other.
inline void serveFolder(FakeHttpServer& server, const QString& prefix, const QString& folder)
{
    server.onPrefix("GET", prefix, [prefix, folder](const RecordedRequest& request) {
        QFile file(QDir(folder).filePath(request.path.mid(prefix.size())));
        if (!file.open(QIODevice::ReadOnly))
            return FakeReply::empty(404);
        return FakeReply{200, {{"Content-Type", "application/octet-stream"}}, file.readAll()};
    });
}

// The values of every Referer line of `request`, in order.
inline QList<QByteArray> refererLines(const RecordedRequest& request)
{
    QList<QByteArray> lines;
    for (const auto& [name, value] : request.headers) {
        if (name.compare("Referer", Qt::CaseInsensitive) == 0)
            lines.append(value);
    }
    return lines;
}

} // namespace ts
