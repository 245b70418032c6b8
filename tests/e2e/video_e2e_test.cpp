// Recorded video: free and bought classes in the app's players, the native
// and the hosted player, a folder course's demo video, comments and the
// complete mark, the watch time reported, and the shorts feed.

#include "tests/e2e/e2e_fixture.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

namespace {

class E2eStartup : public E2eFixture {
protected:
    // The NEET batch's Content tab, as the signed-in student reaches it from
    // Home, and a tap on its item `title`.
    void openBatchItem(const QString& title)
    {
        signInToHome();
        ASSERT_TRUE(tapTile(QStringLiteral("NEET 2027 Course")));
        ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
        ASSERT_TRUE(waitForText(QStringLiteral("Content")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Content")));
        ASSERT_TRUE(scrollUntilShown(title));
        ASSERT_TRUE(tapContentTile(title));
    }

    // The platform's fixtures with the configuration's comments under
    // recorded videos switched on.
    [[nodiscard]] QString fixturesWithRecordedComments() const
    {
        return fixturesWith(QStringLiteral("api/get/configuration.json"), R"("SHOW_CHAT_IN_RECORDED_VIDEOS": "0")",
                            R"("SHOW_CHAT_IN_RECORDED_VIDEOS": "1")");
    }
};

// A free class's recording plays in the app's recorded player from the
// platform's stream, which demands the app's Referer; back closes it, and
// opening it again resumes about where it was left.
TEST_F(E2eStartup, AFreeRecordedClassPlaysAndResumesWhereItWasLeft)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("Free Courses")));
    ASSERT_TRUE(waitForText(QStringLiteral("JEE Main")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("JEE Main")));
    ASSERT_TRUE(waitForText(QStringLiteral("Recorded")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Recorded")));
    ASSERT_TRUE(waitForText(QStringLiteral("Physics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    ASSERT_TRUE(waitForText(QStringLiteral("Units and Measurements")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Units and Measurements")));
    ASSERT_TRUE(waitForText(QStringLiteral("Significant Figures in Practice")));

    // The class's card, and its "Watch".
    const auto watch = [&] {
        QWidget* card = ts::findWidget(m_window.get(), QStringLiteral("Significant Figures in Practice"));
        while (card && !ts::findWidget(card, QStringLiteral("Watch ")))
            card = card->parentWidget();
        return card && ts::clickText(card, QStringLiteral("Watch "));
    };
    const RoadTimer playRoad("a free class's Watch to its first second played");
    ASSERT_TRUE(watch());
    (void)ts::waitFor([&] { return shownPosition() >= 1; }, kStartTimeout);
    playRoad.ready();
    const bool played = ts::waitFor([&] { return shownPosition() >= 3; }, kStartTimeout);
    screenshot(QStringLiteral("40-free-recorded-player"));
    ASSERT_TRUE(played) << "the recorded class did not play";
    EXPECT_TRUE(showsAVideoFrame());
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Transcripts")) ||
                ts::showsText(m_window.get(), QStringLiteral("Significant Figures in Practice")));

    pressBack();
    ASSERT_TRUE(waitForText(QStringLiteral("Significant Figures in Practice")));
    ASSERT_TRUE(ts::waitFor([&] { return m_window->findChild<QLabel*>(QStringLiteral("videoPosition")) == nullptr; }))
        << "back did not close the player";
    screenshot(QStringLiteral("41-free-recorded-closed"));

    ASSERT_TRUE(watch());
    int first = -1;
    ASSERT_TRUE(ts::waitFor(
        [&] {
            first = shownPosition();
            return first > 0;
        },
        kStartTimeout))
        << "the reopened class did not play";
    settle();
    screenshot(QStringLiteral("42-free-recorded-resumed"));
    EXPECT_GE(first, 3) << "the reopened class did not resume where it was left";
}

// A hosted course video of the dropper batch's content, through the
// recorded-video flow: its "Select Quality" sheet lists the
// download links, the HLS link opens the native player, which plays the
// platform's protected stream; the side panel opens, and back closes the
// player, whose watch-time report reaches the platform.
TEST_F(E2eStartup, AHostedVideoPlaysInTheNativePlayerAndReportsItsWatchTime)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    openBatchItem(QStringLiteral("NEET Strategy Masterclass"));
    ASSERT_FALSE(HasFatalFailure());
    const bool sheet = waitForText(QStringLiteral("Select Quality"));
    screenshot(QStringLiteral("67-hosted-video-quality-sheet"));
    ASSERT_TRUE(sheet) << "the sheet did not open";
    ASSERT_TRUE(ts::showsText(m_window.get(), QStringLiteral("180p")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("720p")));

    // Seconds the native view's control bar reads; -1 without one.
    const auto shownPosition = [&] {
        for (QWidget* view : m_window->findChildren<QWidget*>()) {
            if (!view->inherits("VelvoPlatformView"))
                continue;
            auto* bar = view->findChild<QWidget*>(QStringLiteral("playerControlBar"));
            const QList<QLabel*> labels = bar ? bar->findChildren<QLabel*>() : QList<QLabel*>();
            const QStringList parts = labels.isEmpty() ? QStringList() : labels[0]->text().split(u':');
            return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : -1;
        }
        return -1;
    };
    const bool played = ts::waitFor([&] { return shownPosition() >= 2; }, kStartTimeout);
    screenshot(QStringLiteral("68-hosted-video-native-player"));
    ASSERT_TRUE(played) << "the native player did not play the stream";
    const int started = shownPosition();
    EXPECT_TRUE(ts::waitFor([&] { return shownPosition() > started; }, kStartTimeout))
        << "the native player's position did not advance";
    EXPECT_TRUE(showsAVideoFrame());
    QWidget* panelButton = m_window->findChild<QWidget*>(QStringLiteral("macVelvoPanelButton"));
    ASSERT_TRUE(panelButton);
    QTest::mouseClick(panelButton, Qt::LeftButton, {}, panelButton->rect().center());
    ASSERT_TRUE(waitForText(QStringLiteral("Time Left : "), ts::TextMatch::Contains));
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("NEET Strategy Masterclass")));
    screenshot(QStringLiteral("69-hosted-video-panel-open"));

    pressBack();
    ASSERT_TRUE(ts::waitFor([&] { return shownPosition() < 0; }, kStartTimeout)) << "back did not close the player";
    EXPECT_TRUE(
        ts::waitFor([&] { return m_platform->log().contains("POST /api/post/update_video_views_watch_time -> 200"); },
                    kStartTimeout))
        << "the watch time was not reported";
}

// A folder course's overview, where the course has a demo video, plays it
// inline once its cover is tapped, from the platform's stream that demands
// the app's Referer.
TEST_F(E2eStartup, AFolderCoursesDemoVideoPlaysInline)
{
    const QString fixtures = fixturesWith(
        QStringLiteral("api/get/courselistnewv2/exam_id=10.json"), R"("course_slug": "folder-9201",)",
        R"("course_slug": "folder-9201", "course_demo_video": "{{ORIGIN}}/media/protected/hls/master.m3u8",)");
    ASSERT_FALSE(fixtures.isEmpty()) << "the fixtures could not be copied";
    startApp({QStringLiteral("--fixtures"), fixtures});
    signInToHome();
    ASSERT_TRUE(tapTile(QStringLiteral("NEET 2027 Course")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
    ASSERT_TRUE(waitForText(QStringLiteral("Description")));
    QWidget* cover = nullptr;
    ASSERT_TRUE(ts::waitFor(
        [&] {
            cover = m_window->findChild<QWidget*>(QStringLiteral("courseDemoVideoCover"));
            return cover && cover->isVisible();
        },
        kStartTimeout))
        << "the overview shows no demo video";
    QTest::mouseClick(cover, Qt::LeftButton, {}, cover->rect().center());
    const bool playing = waitForVideoToPlay();
    settle();
    screenshot(QStringLiteral("65-demo-video-inline"));
    ASSERT_TRUE(playing) << "the demo video did not play";
    // It plays on, in the overview, not on a page of its own.
    const int started = shownPosition();
    EXPECT_TRUE(ts::waitFor([&] { return shownPosition() > started; }, kStartTimeout))
        << "the demo video's position did not advance";
    EXPECT_TRUE(showsAVideoFrame());
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Description")));
}

// A recorded item of a folder course goes through the recorded-video flow:
// its details (with the challenge page's token) and the watch attempt, then
// the recorded player with its time left; its watch time is reported on
// close.
TEST_F(E2eStartup, ACourseVideoGoesThroughTheFlowIntoTheRecordedPlayer)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    openBatchItem(QStringLiteral("Orientation Session — How the Batch Works"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/challenge -> 200")));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/watch_videov2 -> 200")));
    const bool opened = ts::waitFor(
        [&] { return m_window->findChild<QWidget*>(QStringLiteral("RecordedVideoPlayer")) != nullptr; }, kStartTimeout);
    ASSERT_TRUE(opened) << "the flow opened no recorded player";
    const bool page = waitForText(QStringLiteral("Time Left : "), ts::TextMatch::Contains);
    screenshot(QStringLiteral("81-flow-recorded-player"));
    ASSERT_TRUE(page) << "the player's page did not show";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Orientation Session — How the Batch Works")));
    int started = -1;
    EXPECT_TRUE(ts::waitFor([&] { return (started = shownPosition()) >= 1; }, kStartTimeout))
        << "the recorded player did not play";
    EXPECT_TRUE(ts::waitFor([&] { return shownPosition() > started; }, kStartTimeout))
        << "the recorded player's position did not advance";
    EXPECT_TRUE(showsAVideoFrame());
    pressBack();
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/update_video_views_watch_time -> 200")))
        << "the watch time was not reported";
    EXPECT_TRUE(waitForText(QStringLiteral("NEET Strategy Masterclass")));
    screenshot(QStringLiteral("82-flow-back-in-the-content"));
}

// A hosted item without download links plays in the hosted player's page,
// which the platform serves only with the item's access cookie; its watch
// time is reported on close.
TEST_F(E2eStartup, AHostedItemWithoutLinksPlaysInTheHostedPlayer)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    openBatchItem(QStringLiteral("Live Doubt Marathon"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(platformLogged(QStringLiteral("GET /pages/hosted-player -> 200")))
        << "the hosted page was not loaded with the item's cookie";
    const bool loaded = ts::waitFor(
        [&] {
            QWidget* cover = m_window->findChild<QWidget*>(QStringLiteral("zelLoadingCover"));
            return cover && !cover->isVisible();
        },
        kStartTimeout);
    ASSERT_TRUE(waitForText(QStringLiteral("Download Video")));
    (void)ts::waitFor([] { return false; }, std::chrono::seconds(2));
    screenshot(QStringLiteral("83-hosted-player"));
    ASSERT_TRUE(loaded) << "the hosted page did not finish loading";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Live Doubt Marathon")));
    QWidget* hostedPage = shownWebPage();
    ASSERT_TRUE(hostedPage) << "the hosted player shows no page";
    EXPECT_TRUE(showsAMovingPicture(hostedPage));
    pressBack();
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/update_video_views_watch_time -> 200")))
        << "the watch time was not reported";
    screenshot(QStringLiteral("84-hosted-player-closed"));
}

// A bought course's hosted lecture, reached from My Courses through its
// content and the recorded-video flow, with the comments under recorded
// videos switched on: a comment is posted and shows in the list, the chip
// marks the lecture complete as the platform answers, and the close reports
// the watch time.
TEST_F(E2eStartup, ABoughtCoursesHostedLectureTakesACommentAndIsMarkedComplete)
{
    const QString fixtures = fixturesWithRecordedComments();
    ASSERT_FALSE(fixtures.isEmpty()) << "the fixtures could not be copied";
    startApp({QStringLiteral("--fixtures"), fixtures}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(openTheMathsLecture());
    const QString lecture = QStringLiteral("Lecture 1 — Roots and the Discriminant");
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/hosted-player -> 200")));
    QWidget* hostedPage = nullptr;
    EXPECT_TRUE(ts::waitFor([&] { return (hostedPage = shownWebPage()) != nullptr; }, kStartTimeout));
    if (hostedPage) {
        EXPECT_TRUE(showsAMovingPicture(hostedPage));
    }
    // The lecture is among the course's completed videos already.
    ASSERT_TRUE(waitForText(QStringLiteral("Mark as incomplete")));
    ASSERT_TRUE(waitForText(QStringLiteral("Please share the practice sheet for this lecture.")))
        << "the lecture's comments did not show";

    const QString comment = QStringLiteral("Is the discriminant test the same for cubics?");
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Add a comment"), comment));
    QWidget* send = m_window->findChild<QWidget*>(QStringLiteral("commentSend"));
    ASSERT_TRUE(send);
    QTest::mouseClick(send, Qt::LeftButton, {}, send->rect().center());
    static const QRegularExpression stored(QStringLiteral(R"(PUT /db/recordedComments/6101_f/\S+ -> 200)"));
    EXPECT_TRUE(
        ts::waitFor([&] { return stored.match(QString::fromUtf8(m_platform->log())).hasMatch(); }, kStartTimeout))
        << "the comment was not stored in the lecture's thread";
    const bool listed = waitForText(comment);
    screenshot(QStringLiteral("96-recorded-comment-posted"));
    ASSERT_TRUE(listed) << "the posted comment did not show in the list";
    EXPECT_TRUE(ts::showsText(m_window.get(), QStringLiteral("Add a comment"))) << "the field was not cleared";

    // Each tap is a toggle the platform decides; the chip follows its answer.
    const auto toggles = [&] { return m_platform->log().count("POST /api/post/toggleMarkAsComplete -> 200"); };
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Mark as incomplete")));
    EXPECT_TRUE(ts::waitFor([&] { return toggles() == 1; }, kStartTimeout));
    const bool incomplete = waitForText(QStringLiteral("Mark as complete"));
    screenshot(QStringLiteral("97-recorded-marked-incomplete"));
    ASSERT_TRUE(incomplete) << "the chip did not follow the platform's answer";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Mark as complete")));
    EXPECT_TRUE(ts::waitFor([&] { return toggles() == 2; }, kStartTimeout));
    const bool complete = waitForText(QStringLiteral("Mark as incomplete"));
    screenshot(QStringLiteral("98-recorded-marked-complete"));
    ASSERT_TRUE(complete) << "the lecture was not marked complete";

    pressBack();
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/update_video_views_watch_time -> 200")))
        << "the watch time was not reported";
    const bool back = waitForText(lecture);
    screenshot(QStringLiteral("99-recorded-closed-back-in-content"));
    EXPECT_TRUE(back);
}

// A classic course's recorded lecture, reached from Home through My Courses,
// the course's subject and topic: it plays from the local platform, its
// position advances and its picture is not blank.
TEST_F(E2eStartup, AClassicCoursesRecordedLecturePlaysFromItsTopic)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("My Courses")));
    ASSERT_TRUE(waitForText(QStringLiteral("NEET 2027 — Physics Foundation")));
    ASSERT_TRUE(viewMyCourse(QStringLiteral("NEET 2027 — Physics Foundation")));
    ASSERT_TRUE(waitForText(QStringLiteral("Physics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Physics")));
    ASSERT_TRUE(waitForText(QStringLiteral("Kinematics")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Kinematics")));
    const QString lecture = QStringLiteral("Motion in a Straight Line — Lecture 1");
    ASSERT_TRUE(scrollUntilShown(lecture));
    const RoadTimer watch("a course's recorded lecture to 2 s played");
    ASSERT_TRUE(ts::clickText(m_window.get(), lecture));
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/challenge -> 200")));

    const bool played = ts::waitFor([&] { return shownPosition() >= 2; }, kStartTimeout);
    watch.ready();
    screenshot(QStringLiteral("100-classic-course-lecture-playing"));
    ASSERT_TRUE(played) << "the lecture did not play";
    EXPECT_TRUE(showsAVideoFrame()) << "the lecture's picture";
}

// From Home the shorts feed opens: the first short plays and, at its end, the
// next one follows by itself. The platform's "SHORTS" tile opens the bytes
// screen and the bottom bar has no Shorts tab here: App's end-to-end driver
// opens the feed as a Shorts tab would.
TEST_F(E2eStartup, TheShortsFeedPlaysAShortAndTheNextFollows)
{
    startApp();
    signInToHome();
    ASSERT_TRUE(drive("open-video-shorts"));
    const auto playing = [this](const char* clip) {
        return ts::waitFor(
            [&] {
                for (const QWidget* page : m_window->findChildren<QWidget*>(QStringLiteral("ShortsPlayer")))
                    if (page->isVisible() && page->property("ready").toBool() &&
                        page->property("videoUrl").toString().endsWith(QLatin1String(clip)) &&
                        page->property("position").toDouble() > 0.3)
                        return true;
                return false;
            },
            kStartTimeout);
    };
    const bool first = playing("short-1.mp4");
    screenshot(QStringLiteral("75-shorts-first-playing"));
    ASSERT_TRUE(first) << "the first short did not play";
    const bool second = playing("short-2.mp4");
    screenshot(QStringLiteral("76-shorts-next-follows"));
    ASSERT_TRUE(second) << "the next short did not follow";
    const auto* pager = m_window->findChild<QWidget*>(QStringLiteral("ShortsPager"));
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->property("page").toInt(), 1);
}

} // namespace
