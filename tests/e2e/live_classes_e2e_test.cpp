// Live classes from their cards: the standard, hosted, timeshift and YouTube
// players with their chat, the institute's messages and poll, a free
// preview's time, the meeting and webinar pages.

#include "tests/e2e/e2e_fixture.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTest>

namespace {

using namespace std::chrono_literals;

class E2eStartup : public E2eFixture {
protected:
    // From Home, the "Watch " of the live class `title` of the NEET Dropper
    // Batch's "Live" tab, which starts the live-class flow.
    void tapLiveClassOfTheDropperBatch(const QString& title)
    {
        ASSERT_TRUE(tapTile(QStringLiteral("NEET 2027 Course")));
        ASSERT_TRUE(waitForText(QStringLiteral("NEET Dropper Batch")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("NEET Dropper Batch")));
        ASSERT_TRUE(waitForText(QStringLiteral("Description")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Live")));
        ASSERT_TRUE(tapOnCard(title, QStringLiteral("Watch ")));
    }

    // Whether the loading cover named `name` comes and then goes within
    // `timeout`, as a page that has loaded takes it away.
    bool coverLeaves(const QString& name, std::chrono::milliseconds timeout = kStartTimeout)
    {
        return ts::waitFor(
            [&] {
                const QWidget* cover = m_window->findChild<QWidget*>(name);
                return cover && !cover->isVisible();
            },
            timeout);
    }

    // From Home, the dropper batch's live doubt clinic, through its quality
    // sheet's 720p into the standard live player.
    void openTheDoubtClinicInTheStandardPlayer()
    {
        tapLiveClassOfTheDropperBatch(QStringLiteral("Live Now: Human Physiology Doubt Clinic"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(waitForText(QStringLiteral("720p")));
        ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("720p")));
    }
};

// A folder course's live class opens from its card: the flow fetches its
// details, the quality sheet lists its streams, the chosen one opens the
// standard player, and back returns to the class list.
TEST_F(E2eStartup, ALiveClassOpensFromItsCardThroughTheQualitySheet)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    const QString title = QStringLiteral("Live Now: Human Physiology Doubt Clinic");
    tapLiveClassOfTheDropperBatch(title);
    ASSERT_FALSE(HasFatalFailure());

    const bool sheet = waitForText(QStringLiteral("Select Quality")) && waitForText(QStringLiteral("720p"));
    settle();
    screenshot(QStringLiteral("live-flow-1-quality-sheet"));
    ASSERT_TRUE(sheet) << "the class opened no quality sheet";
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/challenge -> 200")));
    EXPECT_TRUE(platformLogged(QStringLiteral("POST /api/post/watch_videov2 -> 200")));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("720p")));
    const bool player =
        ts::waitFor([&] { return m_window->findChild<QWidget*>(QStringLiteral("LiveVideoPlayerScreen")) != nullptr; },
                    kStartTimeout);
    settle();
    screenshot(QStringLiteral("live-flow-2-standard-player"));
    ASSERT_TRUE(player) << "the sheet opened no standard player";

    pressBack();
    EXPECT_TRUE(
        ts::waitFor([&] { return m_window->findChild<QWidget*>(QStringLiteral("LiveVideoPlayerScreen")) == nullptr; },
                    kStartTimeout))
        << "back did not close the player";
    EXPECT_TRUE(waitForText(title));
    screenshot(QStringLiteral("live-flow-3-back-in-the-list"));
}

// A demo live class plays in the standard live player, opened from its card
// through the quality sheet. The class's chat shows
// its seeded messages and takes the student's own, a poll the institute
// writes shows, and the student is listed as a viewer until the player
// closes.
TEST_F(E2eStartup, ALiveClassPlaysWithItsChatAndPollAndListsTheViewerWhileOpen)
{
    startApp();
    signInToHome();
    openTheDoubtClinicInTheStandardPlayer();
    ASSERT_FALSE(HasFatalFailure());
    const bool playing = waitForVideoToPlay();
    settle();
    screenshot(QStringLiteral("141-live-player-playing"));
    ASSERT_TRUE(playing) << "the protected live stream did not play";
    const int started = shownPosition();
    EXPECT_TRUE(ts::waitFor([&] { return shownPosition() > started; }, kStartTimeout))
        << "the live stream's position did not advance";
    EXPECT_TRUE(showsAVideoFrame());
    EXPECT_TRUE(waitForText(QStringLiteral("Keep your notebooks ready."))) << "the seeded chat's pinned message";
    EXPECT_EQ(platformGet(QStringLiteral("/db/LiveViewData/class_7731/58213.json")).trimmed(), "true");

    const QString doubt = QStringLiteral("Will the notes be shared after class?");
    ASSERT_TRUE(ts::typeInto(m_window.get(), QStringLiteral("Type your doubts here"), doubt));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Send")));
    const bool sent = waitForText(doubt);
    EXPECT_TRUE(ts::waitFor(
        [&] { return platformGet(QStringLiteral("/db/youtubedata/class_7731.json")).contains(doubt.toUtf8()); },
        kStartTimeout))
        << "the message was not stored in the class's chat";
    screenshot(QStringLiteral("142-live-player-message-sent"));
    EXPECT_TRUE(sent) << "the sent message did not show in the chat";

    ASSERT_TRUE(putInDatabase(QStringLiteral("data/live_quick_polls/class_7731/active_poll"),
                              R"({"question":"Which of these is a prime number?","options":["4","7","9"],)"
                              R"("totalOptions":3,"answer":[1],"pollId":"e2e_poll_2","pollStatus":"1"})"));
    const bool polled = waitForText(QStringLiteral("Which of these is a prime number?"));
    screenshot(QStringLiteral("143-live-player-poll"));
    EXPECT_TRUE(polled) << "the institute's new poll did not show";

    pressBack();
    const bool closed = ts::waitFor(
        [&] { return platformGet(QStringLiteral("/db/LiveViewData/class_7731/58213.json")).trimmed() == "null"; },
        kStartTimeout);
    screenshot(QStringLiteral("144-live-player-closed"));
    EXPECT_TRUE(closed) << "the viewer entry outlived the player";
}

// The institute writes a message into the chat of the class whose player is
// open: it arrives in the player's chat panel within seconds, through the
// database's event stream.
TEST_F(E2eStartup, AnAdminMessageWrittenIntoALiveClassesChatArrivesInItsPanel)
{
    startApp();
    signInToHome();
    // Tall, so the chat panel below the player shows a few messages.
    m_window->resize(600, 900);
    openTheDoubtClinicInTheStandardPlayer();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForText(QStringLiteral("Keep your notebooks ready."))) << "the chat did not show";
    const QByteArray message = "Notes for today's class are in the Content tab now.";
    ASSERT_TRUE(
        putInDatabase(QStringLiteral("adminMessages/class_7731/-Nq2admn0099"),
                      R"({"pinstatus":"0","postedAt":)" + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) +
                          R"(,"userComment":")" + message +
                          R"(","userFlag":"1","userId":"-1","userName":"Lindmar Faculty","userTime":"6:30 PM"})"));
    const bool arrived = ts::waitFor(
        [&] {
            QWidget* panel = visibleNamed(QStringLiteral("liveClassPanel"));
            const QWidget* shown =
                panel ? ts::findWidget(panel, QString::fromUtf8(message), ts::TextMatch::Contains) : nullptr;
            // On screen, not scrolled out of the panel's list.
            return shown && !shown->visibleRegion().isEmpty();
        },
        5s);
    screenshot(QStringLiteral("145-live-chat-admin-message"));
    EXPECT_TRUE(arrived) << "the admin's message did not arrive in the chat panel";
}

// The dropper batch's free-preview class from its card, though the batch is
// not bought: the player shows the free-preview bar, whose time counts down.
TEST_F(E2eStartup, AFreePreviewClassCountsDownItsTimeInThePlayer)
{
    startApp();
    signInToHome();
    tapLiveClassOfTheDropperBatch(QStringLiteral("Live: Human Health Free Preview"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForText(QStringLiteral("Time remaining")));
    const bool counting = ts::waitFor(
        [&] {
            const auto* left = m_window->findChild<QLabel*>(QStringLiteral("previewTimeRemaining"));
            return left && left->isVisible() && left->text() != u"10 min 0 sec" && left->text().endsWith(u" sec");
        },
        kStartTimeout);
    settle();
    screenshot(QStringLiteral("77-free-preview-bar"));
    EXPECT_TRUE(counting) << "the free-preview countdown did not run";
}

// The hosted demo class from its card: the hosted page opens with the
// class's cookie and plays; the wide window starts in
// full screen, and a tall one shows the chat with its pinned message.
TEST_F(E2eStartup, AHostedLiveClassPlaysInTheHostedPlayerWithItsChat)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_FALSE(HasFatalFailure());
    tapLiveClassOfTheDropperBatch(QStringLiteral("Live: Photosynthesis in the Hosted Player"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        ts::waitFor([&] { return m_window->findChild<QWidget*>(QStringLiteral("ZelLivePlayer")); }, kStartTimeout));
    ASSERT_TRUE(platformLogged(QStringLiteral("GET /pages/hosted-player -> 200")))
        << "the hosted page was not loaded with the class's cookie";
    const bool loaded = coverLeaves(QStringLiteral("zelLiveLoadingCover"));
    ASSERT_TRUE(loaded) << "the hosted page did not finish loading";
    QWidget* hostedPage = shownWebPage();
    ASSERT_TRUE(hostedPage) << "the hosted player shows no page";
    EXPECT_TRUE(showsAMovingPicture(hostedPage));
    screenshot(QStringLiteral("121-hosted-live-player-full-screen"));

    const QSize wide = m_window->size();
    m_window->resize(600, 900);
    EXPECT_TRUE(waitForText(QStringLiteral("Keep your notebooks ready."))) << "the chat did not show";
    EXPECT_TRUE(waitForText(QStringLiteral("Live: Photosynthesis in the Hosted Player")));
    (void)ts::waitFor([] { return false; }, std::chrono::seconds(1));
    screenshot(QStringLiteral("122-hosted-live-player-chat"));
    m_window->resize(wide);
    pressBack();
    EXPECT_TRUE(
        ts::waitFor([&] { return !m_window->findChild<QWidget*>(QStringLiteral("ZelLivePlayer")); }, kStartTimeout));
}

// The timeshift demo class from its card: the embed page gets the stream address and plays it, with the chat below in a
// tall window and over the player in a wide one.
TEST_F(E2eStartup, ATimeshiftLiveClassPlaysInTheEmbedPlayerWithItsChat)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    ASSERT_FALSE(HasFatalFailure());
    m_window->resize(600, 900);
    tapLiveClassOfTheDropperBatch(QStringLiteral("Live: Enzymes on the Timeshift Stream"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(
        ts::waitFor([&] { return m_window->findChild<QWidget*>(QStringLiteral("NewLivePlayer")); }, kStartTimeout));
    ASSERT_TRUE(platformLogged(QStringLiteral("GET /pages/embed-player -> 200")));
    const bool loaded = coverLeaves(QStringLiteral("newLiveLoadingCover"));
    ASSERT_TRUE(loaded) << "the embed page did not finish loading";
    QWidget* embedPage = shownWebPage();
    ASSERT_TRUE(embedPage) << "the embed player shows no page";
    EXPECT_TRUE(showsAMovingPicture(embedPage)) << "the stream in the url parameter does not play";
    EXPECT_TRUE(waitForText(QStringLiteral("Keep your notebooks ready."))) << "the chat did not show";
    screenshot(QStringLiteral("123-timeshift-live-player"));
    m_window->resize(900, 600);
    EXPECT_TRUE(ts::waitFor([&] { return embedPage->width() > 800; }, kStartTimeout)) << "the page did not follow";
    (void)ts::waitFor([] { return false; }, std::chrono::seconds(3));
    screenshot(QStringLiteral("124-timeshift-live-player-full-screen"));
    pressBack();
    EXPECT_TRUE(
        ts::waitFor([&] { return !m_window->findChild<QWidget*>(QStringLiteral("NewLivePlayer")); }, kStartTimeout));
}

// The demo YouTube class plays on the platform's stand-in IFrame API, never
// the real service, with the chat keyed by its video id.
TEST_F(E2eStartup, AYoutubeLiveClassPlaysOnTheStandInApiWithItsChat)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    tapLiveClassOfTheDropperBatch(QStringLiteral("Live on YouTube: Circulation Q&A"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForText(QStringLiteral("Select Player"))) << "the class offered no player choice";
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("Player 1")));
    ASSERT_TRUE(
        ts::waitFor([&] { return m_window->findChild<QWidget*>(QStringLiteral("LiveYoutubePlayer")); }, kStartTimeout));
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/iframe-api.js -> 200"))) << "the stand-in API was not loaded";
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /media/demo.mp4 -> 20"))) << "the stand-in player did not play";
    ASSERT_TRUE(waitForText(QStringLiteral("Circulation Q&A starts now: post your doubts below.")))
        << "the chat keyed by the video id did not show";
    EXPECT_TRUE(waitForText(QStringLiteral("Live Chat")));
    EXPECT_TRUE(waitForText(QStringLiteral("Live on YouTube: Circulation Q&A")));
    settle();
    screenshot(QStringLiteral("153-live-youtube-player"));
}

// A demo webinar class from its card: the stand-in service's player page shows once its cover has gone, and its
// "End webinar" button's message tells the student and closes the screen.
TEST_F(E2eStartup, AWebinarClassEndsWithItsMessageAndCloses)
{
    startApp();
    signInToHome();
    tapLiveClassOfTheDropperBatch(QStringLiteral("Webinar: Excretion Made Simple"));
    ASSERT_FALSE(HasFatalFailure());
    QWidget* page = webPageTitled(QStringLiteral("Demo webinar"));
    ASSERT_TRUE(page) << "the webinar page did not open";
    ASSERT_TRUE(coverLeaves(QStringLiteral("webinarCover"))) << "the loading cover stayed";
    EXPECT_TRUE(selectAllOf(page, QStringLiteral("Watching: Demo Student")));
    screenshot(QStringLiteral("150-webinar-page"));

    // The page's first button, across its top.
    QWidget* input = page->focusProxy() ? page->focusProxy() : page;
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(input->width() / 2, 28));
    ASSERT_TRUE(waitForText(QStringLiteral("The live session has ended."))) << "the message did not show";
    screenshot(QStringLiteral("151-webinar-ended"));
    EXPECT_TRUE(ts::waitFor([&] { return !m_window->findChild<QWidget*>(QStringLiteral("Webinar")); }, kStartTimeout))
        << "the webinar stayed open";
}

// The doubt clinic's poll in a 1280 by 860 window: the student opens it,
// reads its options and answers "2" by its text; the vote is counted and
// the options show their shares.
TEST_F(E2eStartup, APollIsAnsweredByReadingItsOptionText)
{
    startApp();
    signInToHome();
    m_window->resize(1280, 860);
    openTheDoubtClinicInTheStandardPlayer();
    ASSERT_FALSE(HasFatalFailure());
    const QString question = QStringLiteral("Which of these is a root of x\u00b2 \u2212 5x + 6 = 0?");
    ASSERT_TRUE(waitForText(question)) << "the class's poll did not show";
    ASSERT_TRUE(ts::clickText(m_window.get(), question)) << "the poll did not open on its question";
    for (const char* option : {"1", "2", "5", "6"})
        EXPECT_TRUE(waitForText(QString::fromLatin1(option))) << "option " << option << " shows no text";
    settle();
    screenshot(QStringLiteral("145-live-poll-options"));
    ASSERT_TRUE(ts::clickText(m_window.get(), QStringLiteral("2")));
    EXPECT_TRUE(ts::waitFor(
        [&] {
            return platformGet(QStringLiteral("/db/data/live_quick_polls/class_7731/active_poll_answer/option_1.json"))
                       .trimmed() == "12";
        },
        kStartTimeout))
        << "the vote for \"2\" was not counted";
    // 12 of the 21 votes.
    EXPECT_TRUE(waitForText(QStringLiteral("57 %"))) << "the options did not show their shares";
    screenshot(QStringLiteral("146-live-poll-answered"));
}

// A webinar class whose page the platform serves shows it within 10
// seconds, not the spinner.
TEST_F(E2eStartup, AWebinarClassShowsItsPageWithinTenSeconds)
{
    startApp({}, ts::PlatformProcess::Log::Keep);
    signInToHome();
    tapLiveClassOfTheDropperBatch(QStringLiteral("Live: Biotechnology Webinar"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(shownNamed(QStringLiteral("Webinar")));
    const bool page = coverLeaves(QStringLiteral("webinarCover"), 10s);
    screenshot(QStringLiteral("155-webinar-page-served"));
    ASSERT_TRUE(page) << "the webinar page did not show within 10 s";
    EXPECT_TRUE(platformLogged(QStringLiteral("GET /pages/webinar-player -> 200")));
}

// A webinar class whose page is missing says so within 10 seconds instead
// of spinning on, and back leaves it.
TEST_F(E2eStartup, AWebinarClassWhosePageIsMissingSaysSoWithinTenSeconds)
{
    const QString fixtures =
        fixturesWith(QStringLiteral("api/get/fetchVideoDetailsById/video_id=9538.json"),
                     "/pages/webinar-player?webinarId=9538", "/pages/no-such-webinar?webinarId=9538");
    ASSERT_FALSE(fixtures.isEmpty()) << "the fixtures could not be copied";
    startApp({QStringLiteral("--fixtures"), fixtures});
    signInToHome();
    tapLiveClassOfTheDropperBatch(QStringLiteral("Live: Biotechnology Webinar"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(shownNamed(QStringLiteral("Webinar")));
    const bool failure =
        waitForText(QStringLiteral("The webinar page could not be opened. Go back and try again later."),
                    ts::TextMatch::Exact, 10s);
    screenshot(QStringLiteral("156-webinar-page-missing"));
    EXPECT_TRUE(failure) << "a missing webinar page spun on";
    pressBack();
    EXPECT_TRUE(ts::waitFor([&] { return !m_window->findChild<QWidget*>(QStringLiteral("Webinar")); }, kStartTimeout));
}

// The hosted class in a 1280 by 860 window, wider than tall: it keeps its
// back arrow, which leaves it, and Escape leaves it too, also once the
// student has clicked into the hosted page, which then holds the keyboard.
TEST_F(E2eStartup, AHostedLiveClassInAWideWindowIsLeftByEscapeAndByItsBackArrow)
{
    startApp();
    signInToHome();
    m_window->resize(1280, 860);
    const QString hosted = QStringLiteral("Live: Photosynthesis in the Hosted Player");
    // From Home the first time, from the class list it returns to after.
    const auto openHosted = [&](bool fromHome) {
        if (fromHome)
            tapLiveClassOfTheDropperBatch(hosted);
        else
            ASSERT_TRUE(tapOnCard(hosted, QStringLiteral("Watch ")));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(shownNamed(QStringLiteral("ZelLivePlayer")));
        ASSERT_TRUE(coverLeaves(QStringLiteral("zelLiveLoadingCover"))) << "the hosted page did not finish loading";
    };
    const auto left = [&] {
        return ts::waitFor([&] { return !m_window->findChild<QWidget*>(QStringLiteral("ZelLivePlayer")); },
                           kStartTimeout) &&
               waitForText(hosted);
    };

    openHosted(true);
    ASSERT_FALSE(HasFatalFailure());
    QWidget* page = shownWebPage();
    ASSERT_TRUE(page);
    // Twice: the first click shows the player's button, the second reaches the page.
    QWidget* input = page->focusProxy() ? page->focusProxy() : page;
    QTest::mouseClick(input, Qt::LeftButton, {}, input->rect().center());
    QTest::mouseClick(input, Qt::LeftButton, {}, input->rect().center());
    settle();
    screenshot(QStringLiteral("125-hosted-live-player-wide"));
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : m_window.get(), Qt::Key_Escape);
    EXPECT_TRUE(left()) << "Escape did not leave the hosted class";

    openHosted(false);
    ASSERT_FALSE(HasFatalFailure());
    QWidget* back = nullptr;
    for (auto* button : m_window->findChild<QWidget*>(QStringLiteral("ZelLivePlayer"))->findChildren<QWidget*>())
        if (button->toolTip() == u"Back" && button->isVisible())
            back = button;
    ASSERT_TRUE(back) << "the hosted class shows no back arrow";
    QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
    EXPECT_TRUE(left()) << "the back arrow did not leave the hosted class";
    screenshot(QStringLiteral("126-hosted-live-player-left"));
}

// A demo Zoom class without the outside meeting app switched on opens the
// hosted meeting page in the app, as the student.
TEST_F(E2eStartup, AZoomClassOpensTheInAppMeetingPage)
{
    startApp();
    signInToHome();
    const QString title = QStringLiteral("Zoom Class: Respiration Workshop");
    tapLiveClassOfTheDropperBatch(title);
    ASSERT_FALSE(HasFatalFailure());
    QWidget* page = webPageTitled(QStringLiteral("Demo meeting"));
    ASSERT_TRUE(page) << "the meeting page did not open";
    screenshot(QStringLiteral("152-zoom-meeting-page"));
    pressBack();
    EXPECT_TRUE(waitForText(title)) << "back did not return to the class list";
}

} // namespace
