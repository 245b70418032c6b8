// Instant doubts: Home's "Quick Solutions" tile, a picture of the question
// from the gallery (its file dialog stood in for), the matches the doubt
// service's relay gives, and a match's video answer, whose view is reported
// once the student leaves it.

#include "tests/e2e/e2e_fixture.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char kE2eMatch[] = "Find the roots of the quadratic equation x^2 - 5x + 6 = 0 by factorisation.";

class E2eStartup : public E2eFixture {
protected:
    // From Home: "Quick Solutions", a picture from the gallery, its matches
    // and the first match's answer page, with screenshots named from
    // `first` on.
    [[nodiscard]] ::testing::AssertionResult openTheFirstMatchsAnswer(int first)
    {
        if (!tapTile(QStringLiteral("Quick Solutions")))
            return ::testing::AssertionFailure() << "Home shows no Quick Solutions";
        if (!waitForText(QStringLiteral("Just upload the question image and get video solutions instantly")))
            return ::testing::AssertionFailure() << "the picture sources did not show";
        settle();
        screenshot(QString::number(first) + QStringLiteral("-instant-doubts-sources"));

        if (!m_files.isValid())
            return ::testing::AssertionFailure() << "no folder for the picture";
        QImage picture(480, 270, QImage::Format_RGB32);
        picture.fill(QColor(0x42, 0xA5, 0xF5));
        const QString picturePath = m_files.filePath(QStringLiteral("question.png"));
        if (!picture.save(picturePath) || !drive(QByteArray("pick-image:" + picturePath.toUtf8()).constData()))
            return ::testing::AssertionFailure() << "the gallery's stand-in did not take the picture";
        QWidget* gallery = nullptr;
        for (QWidget* circles : m_window->findChildren<QWidget*>(QStringLiteral("pictureSourceCircles")))
            if (circles->isVisible() && circles->accessibleName() == u"Select from gallery")
                gallery = circles;
        if (!gallery)
            return ::testing::AssertionFailure() << "no gallery source shows";
        bringIntoView(gallery);
        const RoadTimer road("instant doubt matches");
        QTest::mouseClick(gallery, Qt::LeftButton, {}, gallery->rect().center());
        if (!waitForText(QStringLiteral("Matched Questions"), ts::TextMatch::Exact, kStartTimeout, &road) ||
            !waitForText(QString::fromUtf8(kE2eMatch)))
            return ::testing::AssertionFailure() << "the matches did not show";
        settle();
        screenshot(QString::number(first + 1) + QStringLiteral("-instant-doubts-matches"));

        if (!ts::clickText(m_window.get(), QString::fromUtf8(kE2eMatch)) || !waitForText(QStringLiteral("Subject - ")))
            return ::testing::AssertionFailure() << "the match's answer did not open";
        return ::testing::AssertionSuccess();
    }

    // Back from the answer to the matches, the view reported once.
    void leaveTheAnswer()
    {
        pressBack();
        EXPECT_TRUE(waitForText(QStringLiteral("Matched Questions")));
        EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/doubtnut_update_views -> 200")))
            << "the view was not reported";
        settle();
        EXPECT_EQ(m_platform->log().count("POST /api/post/doubtnut_update_views"), 1)
            << "the view was reported more than once";
    }

    const QTemporaryDir m_files;
};

// Home → "Quick Solutions" → "Select from gallery" → "Matched Questions" →
// the first match's answer, playing under its subject and chapter → back,
// and the platform has had the view's report once.
TEST_F(E2eStartup, AGalleryPictureFindsItsMatchesAndAMatchsAnswerPlays)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openTheFirstMatchsAnswer(200));
    EXPECT_TRUE(platformLogged(QStringLiteral("PUT /upload/")));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/doubtnut_ask -> 200")));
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
    leaveTheAnswer();
    EXPECT_TRUE(missingFixtures().isEmpty()) << missingFixtures().join(u", ").toStdString();
}

// An answer whose video the platform does not have shows the player's error
// in the player's place; leaving it still reports the view once.
TEST_F(E2eStartup, AnAnswerWhoseVideoCannotPlayShowsThePlayersError)
{
    const QString fixtures = fixturesWith(QStringLiteral("api/post/doubtnut_view_answer/question_id=dnm-7101.json"),
                                          R"("answer_video": "demo.mp4")", R"("answer_video": "missing.mp4")");
    ASSERT_FALSE(fixtures.isEmpty()) << "the fixtures could not be copied";
    startApp({QStringLiteral("--fixtures"), fixtures}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openTheFirstMatchsAnswer(203));
    QLabel* error = nullptr;
    EXPECT_TRUE(ts::waitFor(
        [&] {
            error = qobject_cast<QLabel*>(visibleNamed(QStringLiteral("answerVideoError")));
            return error && !error->text().isEmpty();
        },
        kStartTimeout))
        << "the player shows no error";
    settle();
    screenshot(QStringLiteral("205-instant-doubts-answer-video-error"));
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /media/missing.mp4 -> 404")));
    leaveTheAnswer();
}

} // namespace
