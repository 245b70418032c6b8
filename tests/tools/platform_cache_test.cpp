// lindmar-platform's files in the user's cache folder (the demo media and the
// key that signs its sessions), as platforms started together on one machine
// make them and as later starts find them, whole or damaged.

#include "config/build_tree.h"
#include "tests/support/platform_process.h"
#include "tests/support/qt_printers.h"
#include "tests/support/raw_request.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace {

// What the platform serves that ffmpeg made; the HLS playlists bring their segments.
const QStringList kVideoAndSound = {
    QStringLiteral("demo.mp4"),        QStringLiteral("hls/index.m3u8"), QStringLiteral("hls/180p/index.m3u8"),
    QStringLiteral("hls/master.m3u8"), QStringLiteral("short-1.mp4"),    QStringLiteral("short-2.mp4"),
    QStringLiteral("voice-note.m4a"),
};

QString platformProgram()
{
    return build_tree::buildPath(QStringLiteral("bin/lindmar-platform"));
}

// ffmpeg decoding every stream of `url`, started.
std::unique_ptr<QProcess> startDecoding(const QString& url)
{
    auto ffmpeg = std::make_unique<QProcess>();
    ffmpeg->start(QStringLiteral("ffmpeg"),
                  {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                   QStringLiteral("-i"), url, QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-f"),
                   QStringLiteral("null"), QStringLiteral("-")});
    return ffmpeg;
}

// What ffmpeg said against its decoding, empty when it decoded all of it.
QByteArray decodingComplaints(QProcess& ffmpeg)
{
    if (!ffmpeg.waitForFinished(60'000))
        return "ffmpeg did not finish";
    const QByteArray complaints = ffmpeg.readAllStandardError();
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return "ffmpeg failed: " + complaints;
    return complaints;
}

// Every video and sound file `origin` serves decodes without a complaint.
void expectWholeVideoAndSound(const std::vector<QString>& origins)
{
    std::vector<std::pair<QString, std::unique_ptr<QProcess>>> decodings;
    for (const QString& origin : origins) {
        for (const QString& name : kVideoAndSound) {
            const QString url = origin + QStringLiteral("/media/") + name;
            decodings.emplace_back(url, startDecoding(url));
        }
    }
    for (auto& [url, ffmpeg] : decodings)
        EXPECT_EQ(decodingComplaints(*ffmpeg), QByteArray()) << url.toStdString();
}

// Platforms started here keep their files in an empty cache folder of the
// test's own, as on a machine that never ran one.
class PlatformCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_cache.isValid());
        m_userCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", m_userCache); }

    [[nodiscard]] QString cached(const QString& name) const
    {
        return m_cache.filePath(QStringLiteral("lindmar-platform/") + name);
    }

private:
    QTemporaryDir m_cache;
    QByteArray m_userCache;
};

// Parallel tests each start a platform; on an empty cache they make the media
// and the session key once between them, and every one serves them whole.
TEST_F(PlatformCache, PlatformsStartedTogetherOnAnEmptyCacheAllServeWholeFiles)
{
    const std::vector<std::unique_ptr<ts::PlatformProcess>> platforms =
        ts::PlatformProcess::startTogether(platformProgram(), 4);
    std::vector<QString> origins;
    for (const std::unique_ptr<ts::PlatformProcess>& platform : platforms) {
        ASSERT_FALSE(platform->origin().isEmpty()) << "a platform did not start";
        origins.push_back(platform->origin());
    }
    expectWholeVideoAndSound(origins);

    for (const char* name : {"demo.pdf", "banner-1.png", "banner-2.png", "banner-3.png"}) {
        const QByteArray target = "/media/" + QByteArray(name);
        const ts::RawAnswer first = ts::rawRequest(origins.front(), "GET", target);
        ASSERT_EQ(first.status, 200) << name;
        if (target.endsWith(".pdf"))
            EXPECT_TRUE(first.body.startsWith("%PDF-") && first.body.trimmed().endsWith("%%EOF")) << name;
        else
            EXPECT_FALSE(QImage::fromData(first.body).isNull()) << name;
        for (const QString& origin : origins)
            EXPECT_EQ(ts::rawRequest(origin, "GET", target).body, first.body) << name;
    }

    // One key signs for all: a session one of them opened is good on the others.
    const ts::RawAnswer login = ts::rawRequest(origins.front(), "POST", "/api/post/userLogin",
                                               "Content-Type: application/x-www-form-urlencoded\r\n",
                                               "email=demo.student%40lindmar.example.com&password=lindmar-demo");
    ASSERT_EQ(login.status, 200);
    const QByteArray token = QUrl::toPercentEncoding(
        QString::fromStdString(nlohmann::json::parse(login.body.toStdString()).at("data").at("token")));
    for (const QString& origin : origins) {
        const QByteArray page =
            "/pages/test-attempt?testSeriesId=301&testId=7001&uiType=1&userId=58213&token=" + token +
            "&baseUrl=" + QUrl::toPercentEncoding(origin + QStringLiteral("/api/"));
        EXPECT_EQ(ts::rawRequest(origin, "GET", page).status, 200) << origin.toStdString();
    }
}

// A start that finds a media file cut short, overwritten or left by an
// earlier platform that kept no list of what it made serves media made again.
TEST_F(PlatformCache, ADamagedOrHalfMadeMediaFileIsMadeAgainNotServed)
{
    {
        const ts::PlatformProcess first(platformProgram(), {});
        ASSERT_FALSE(first.origin().isEmpty());
    }
    const auto cutToHalf = [](const QString& path) {
        QFile file(path);
        return file.resize(file.size() / 2);
    };
    const auto overwrite = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) && file.write(QByteArray(4096, '\x5a')) == 4096;
    };
    struct Damage {
        const char* what;
        std::function<bool()> damage;
    };
    const std::vector<Damage> damages = {
        {"demo.mp4 cut to half", [&] { return cutToHalf(cached(QStringLiteral("media/demo.mp4"))); }},
        {"an HLS segment overwritten", [&] { return overwrite(cached(QStringLiteral("media/hls/index1.ts"))); }},
        {"a half file in a folder with no list of its contents",
         [&] {
             return QFile::remove(cached(QStringLiteral("media/.contents"))) &&
                    cutToHalf(cached(QStringLiteral("media/short-1.mp4")));
         }},
    };
    for (const Damage& damage : damages) {
        ASSERT_TRUE(damage.damage()) << damage.what;
        const ts::PlatformProcess platform(platformProgram(), {});
        ASSERT_FALSE(platform.origin().isEmpty()) << damage.what;
        SCOPED_TRACE(damage.what);
        expectWholeVideoAndSound({platform.origin()});
    }
}

TEST_F(PlatformCache, AStoredSessionKeyOfTheWrongSizeIsReplacedByAnOwnerOnlyOne)
{
    ASSERT_TRUE(QDir().mkpath(cached(QString())));
    QFile key(cached(QStringLiteral("session-key")));
    ASSERT_TRUE(key.open(QIODevice::WriteOnly) && key.write("short") == 5);
    key.close();
    {
        const ts::PlatformProcess platform(platformProgram(), {});
        ASSERT_FALSE(platform.origin().isEmpty());
    }
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(key.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace
