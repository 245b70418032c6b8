// Video download: a bought course's lecture downloaded from its player into
// the download folder, through the download manager, from media that only the
// app's Referer gets.

#include "tests/e2e/e2e_fixture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

class E2eStartup : public E2eFixture {
protected:
    // The files under the test's data folder named `name`.
    [[nodiscard]] QStringList filesNamed(const QString& name) const
    {
        QStringList found;
        QDirIterator files(m_home.filePath(QStringLiteral("XDG_DATA_HOME")), {name}, QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            found.append(files.next());
        return found;
    }

    [[nodiscard]] static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Home → My Courses → the maths course → Content → its first lecture →
// "Download Video": the download manager fetches the protected MP4 with the
// app's Referer, and the file lands whole in the download folder under the
// safe title, a short hash of its address and its extension.
TEST_F(E2eStartup, ALectureDownloadsWholeIntoTheDownloadFolderWithTheAppsReferer)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openTheMathsLecture());
    const QString lecture = QStringLiteral("Lecture 1 — Roots and the Discriminant");
    const bool offered = waitForText(QStringLiteral("Download Video"));
    screenshot(QStringLiteral("120-lecture-before-its-download"));
    ASSERT_TRUE(offered) << "the player offers no download";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Download Video")));

    EXPECT_TRUE(platformLogged(QStringLiteral("GET /media/protected/demo.mp4 -> 200")))
        << "the download did not reach the protected media with the app's Referer";
    const QString link = m_platform->origin() + QStringLiteral("/media/protected/demo.mp4");
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(link.toUtf8(), QCryptographicHash::Sha256).toHex().left(8));
    const QString name = lecture + u'-' + hash + QStringLiteral(".mp4");
    const QByteArray served = platformGet(QStringLiteral("/media/demo.mp4"));
    ASSERT_FALSE(served.isEmpty()) << "the platform serves no demo video";
    QString saved;
    const bool landed = ts::waitFor(
        [&] {
            const QStringList files = filesNamed(name);
            saved = files.isEmpty() ? QString() : files.front();
            return !saved.isEmpty() && filesNamed(name + QStringLiteral(".part")).isEmpty();
        },
        kStartTimeout);
    settle();
    screenshot(QStringLiteral("121-lecture-downloaded-downloads-open"));
    ASSERT_TRUE(landed) << "no file " << name.toStdString() << " in the download folder";
    EXPECT_EQ(QFileInfo(saved).dir().dirName(), QStringLiteral("downloads")) << saved.toStdString();
    EXPECT_TRUE(contentOf(saved) == served) << "the downloaded file is not the served one, whole";
}

} // namespace
