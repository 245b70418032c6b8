// Zoom meetings: the meeting app's join link and the hosted meeting page's
// link, each value encoded; the store page when the desktop cannot open the
// join link; the meeting page in the in-app page, kept awake through a fake
// screen saver service while it is open.

#include "app/helpers/security.h"
#include "app/helpers/zoom_helper.h"
#include "app/screens/zoom/zoom_web_view_screen.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/shared_store.h"
#include "platform/player/system_ui.h"
#include "tests/app/web/web_page_fixture.h"
#include "tests/platform/os/recording_screen_saver.h"

#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

using player::SystemUi;
using player::SystemUiOverlay;
using webtest::html;

const QList<SystemUiOverlay> kBothBars{SystemUiOverlay::top, SystemUiOverlay::bottom};

TEST(ZoomLinks, EachValueIsEncodedSoNoneCutsTheLinkOrAddsAField)
{
    const struct {
        const char* number;
        const char* password;
        const char* name;
        const char* join;
        const char* page;
    } cases[] = {
        {"81234567890", "abc123", "Asha Rao", "zoommtg://zoom.us/join?confno=81234567890&pwd=abc123",
         "?meetingNumber=81234567890&password=abc123&userName=Asha%20Rao"},
        {"812 345", "a&b=c d#e", "  Asha  ", "zoommtg://zoom.us/join?confno=812%20345&pwd=a%26b%3Dc%20d%23e",
         "?meetingNumber=812%20345&password=a%26b%3Dc%20d%23e&userName=Asha"},
        {"1", "", "", "zoommtg://zoom.us/join?confno=1&pwd=", "?meetingNumber=1&password=&userName="},
        {"1", "p", "R&D=team", "zoommtg://zoom.us/join?confno=1&pwd=p",
         "?meetingNumber=1&password=p&userName=R%26D%3Dteam"},
    };
    for (const auto& row : cases) {
        const QString number = QString::fromUtf8(row.number);
        const QString password = QString::fromUtf8(row.password);
        const QUrl join = ZoomHelper::joinLink(number, password);
        EXPECT_EQ(join.toString(QUrl::FullyEncoded), QString::fromUtf8(row.join)) << row.password;
        const QUrl page = ZoomHelper::meetingPageLink(number, password, QString::fromUtf8(row.name));
        EXPECT_TRUE(page.toString(QUrl::FullyEncoded).endsWith(QString::fromUtf8(row.page)))
            << page.toString(QUrl::FullyEncoded).toStdString();
        const QUrlQuery query(page);
        EXPECT_EQ(query.queryItems().size(), 3) << row.password;
        EXPECT_EQ(query.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded), password);
        EXPECT_EQ(QUrlQuery(join).queryItemValue(QStringLiteral("pwd"), QUrl::FullyDecoded), password);
    }
}

// The desktop is asked for the join link first; refused or not opened, the
// store page follows. A field that does not decipher opens nothing.
TEST(ZoomLinks, OpeningAMeetingFallsBackToTheStorePage)
{
    const QUrl store(QStringLiteral("https://play.google.com/store/apps/details?id=us.zoom.videomeetings"));
    const QString id = Security::encryptField(QStringLiteral("81234567890"));
    const QString password = Security::encryptField(QStringLiteral("a&b"));
    for (const bool opens : {true, false}) {
        QList<QUrl> asked;
        os::setUrlOpenerForTesting([&](const QUrl& url) {
            asked.append(url);
            return opens || url == store;
        });
        ZoomHelper::openZoomMeeting(id, password);
        const QList<QUrl> expected =
            opens ? QList{QUrl(QStringLiteral("zoommtg://zoom.us/join?confno=81234567890&pwd=a%26b"))}
                  : QList{QUrl(QStringLiteral("zoommtg://zoom.us/join?confno=81234567890&pwd=a%26b")), store};
        EXPECT_EQ(asked, expected) << opens;
    }
    QList<QUrl> asked;
    os::setUrlOpenerForTesting([&](const QUrl& url) {
        asked.append(url);
        return true;
    });
    ZoomHelper::openZoomMeeting(QStringLiteral("not enciphered"), password);
    EXPECT_TRUE(asked.isEmpty());
    os::setUrlOpenerForTesting({});
}

class ZoomWebViewScreenTest : public webtest::WebPageTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SharedStore::useFileForTesting(m_dir.filePath(QStringLiteral("preferences.sqlite")));
        (void)LocalRepo::writeText(local_repo_keys::kUserName, QStringLiteral(" Asha Rao "));
        server.on("GET", "/zoom", html(R"(<!doctype html><title>Demo meeting</title><body style="font:20px sans-serif">
<h2>Demo meeting</h2><p id="who"></p><script>
var query = new URLSearchParams(location.search);
document.getElementById('who').textContent = query.get('meetingNumber') + ' as ' + query.get('userName');
</script>)"));
        qputenv("LINDMAR_MEETING_WEB_PAGE_URL", server.url(QStringLiteral("/zoom")).toString().toUtf8());
        SystemUi::setEnabledOverlays(kBothBars);
    }

    void TearDown() override
    {
        qunsetenv("LINDMAR_MEETING_WEB_PAGE_URL");
        SharedStore::closeForTesting();
    }

    ZoomWebViewScreen* openMeeting()
    {
        auto* screen = new ZoomWebViewScreen(QStringLiteral("81234567890"), QStringLiteral("a&b c"));
        (void)app.navigator().push(tk::pageRoute(screen));
        return screen;
    }

    ts::RecordingScreenSaver screenSaver;

private:
    QTemporaryDir m_dir;
};

TEST_F(ZoomWebViewScreenTest, ThePageJoinsAsTheStoredUserAndKeepsTheScreenAwakeUntilBack)
{
    ZoomWebViewScreen* screen = openMeeting();
    EXPECT_EQ(QUrlQuery(screen->link()).toString(QUrl::FullyEncoded),
              QStringLiteral("meetingNumber=81234567890&password=a%26b%20c&userName=Asha%20Rao"));
    EXPECT_TRUE(SystemUi::enabledOverlays().isEmpty()) << "the system bars stay up";
    ASSERT_TRUE(ts::waitFor([&] { return screenSaver.held.size() == 1; }));
    auto* page = screen->findChild<MyWebView*>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitForTitle(page, QStringLiteral("Demo meeting")));
    EXPECT_TRUE(ts::waitFor([&] { return !page->isLoading(); }, webtest::kPageTimeout));
    capture(QStringLiteral("zoom-meeting-page"));

    app.navigator().back();
    ASSERT_TRUE(ts::waitFor([&] { return screenSaver.held.empty(); }));
    EXPECT_EQ(SystemUi::enabledOverlays(), kBothBars);
    (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(screenSaver.calls,
              (QStringList{QStringLiteral("Inhibit Lindmar Classes"), QStringLiteral("UnInhibit 1")}))
        << "the second release sent a call of its own";
}

TEST_F(ZoomWebViewScreenTest, AReplacedPageLetsTheWakeLockGoAndBringsTheBarsBack)
{
    (void)openMeeting();
    ASSERT_TRUE(ts::waitFor([&] { return screenSaver.held.size() == 1; }));
    (void)app.navigator().pushReplacement(tk::pageRoute(new QWidget));
    ASSERT_TRUE(ts::waitFor([&] { return screenSaver.held.empty(); }));
    EXPECT_EQ(SystemUi::enabledOverlays(), kBothBars);
}

} // namespace
