// Instant doubts: Home's "Quick Solutions" tile, a picture of the question
// from the gallery (its file dialog stood in for), the matches the doubt
// service's relay gives, and a match's video answer, whose view is reported
// once the student leaves it.

#include "tests/e2e/e2e_fixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

using E2eStartup = E2eFixture;

constexpr char kE2eMatch[] = "Find the roots of the quadratic equation x^2 - 5x + 6 = 0 by factorisation.";

// Home → "Quick Solutions" → "Select from gallery" → "Matched Questions" →
// the first match's answer, playing under its subject and chapter → back,
// and the platform has had the view's report once.
TEST_F(E2eStartup, AGalleryPictureFindsItsMatchesAndAMatchsAnswerPlays)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Quick Solutions")));
    ASSERT_TRUE(waitForText(QStringLiteral("Just upload the question image and get video solutions instantly")));
    settle();
    screenshot(QStringLiteral("200-instant-doubts-sources"));

    const QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    QImage picture(480, 270, QImage::Format_RGB32);
    picture.fill(QColor(0x42, 0xA5, 0xF5));
    const QString picturePath = files.filePath(QStringLiteral("question.png"));
    ASSERT_TRUE(picture.save(picturePath));
    ASSERT_TRUE(drive(QByteArray("pick-image:" + picturePath.toUtf8()).constData()));
    QWidget* gallery = nullptr;
    for (QWidget* circles : m_window->findChildren<QWidget*>(QStringLiteral("pictureSourceCircles")))
        if (circles->isVisible() && circles->accessibleName() == u"Select from gallery")
            gallery = circles;
    ASSERT_TRUE(gallery) << "no gallery source shows";
    bringIntoView(gallery);
    const RoadTimer road("instant doubt matches");
    QTest::mouseClick(gallery, Qt::LeftButton, {}, gallery->rect().center());
    ASSERT_TRUE(waitForText(QStringLiteral("Matched Questions"), ts::TextMatch::Exact, kStartTimeout, &road));
    ASSERT_TRUE(waitForText(QString::fromUtf8(kE2eMatch)));
    EXPECT_TRUE(platformLogged(QStringLiteral("PUT /upload/")));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/doubtnut_ask -> 200")));
    settle();
    screenshot(QStringLiteral("201-instant-doubts-matches"));

    ASSERT_TRUE(ts::clickText(m_window.get(), QString::fromUtf8(kE2eMatch)));
    ASSERT_TRUE(waitForText(QStringLiteral("Subject - ")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("MATHS")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Quadratic Equations")));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Powered by doubtnut")));
    int started = -1;
    ASSERT_TRUE(ts::waitFor([&] { return (started = shownPosition()) >= 1; }, kStartTimeout))
        << "the answer did not play";
    EXPECT_TRUE(ts::waitFor([&] { return shownPosition() > started; }, kStartTimeout))
        << "the answer's position did not advance";
    EXPECT_TRUE(showsAVideoFrame());
    screenshot(QStringLiteral("202-instant-doubts-answer-playing"));

    pressBack();
    EXPECT_TRUE(waitForText(QStringLiteral("Matched Questions")));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/doubtnut_update_views -> 200")))
        << "the view was not reported";
    settle();
    EXPECT_EQ(m_platform->log().count("POST /api/post/doubtnut_update_views"), 1) << "the view was reported twice";
    EXPECT_TRUE(missingFixtures().isEmpty()) << missingFixtures().join(u", ").toStdString();
}

} // namespace
