// Pictures of the home screen on each tab, signed in and in review mode, and
// of its dashboard with the banner slider, painted on a real display for a
// person to look at. Written to the folder named by LINDMAR_SCREENSHOT_DIR.

#include "app/screens/dashboard/slider_card.h"
#include "app/screens/home/default_home_screen.h"
#include "app/screens/home/home.h"
#include "tests/app/screens/home_fixture.h"
#include "tests/support/gradient_picture.h"

#include <QToolButton>

namespace {

using fixture::FakeReply;

// A 16:9 banner picture of one colour fading into another.
QByteArray bannerPicture(QColor from, QColor to)
{
    return ts::gradientPng({1280, 720}, from, to);
}

class HomeScreenshots : public fixture::HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        tk::Json banners = tk::Json::array();
        for (const char* name : {"banner-1.png", "banner-2.png"}) {
            banners.push_back({{"id", name},
                               {"ImageLink", server.url(QString::fromLatin1(name)).toString().toStdString()},
                               {"TypeFlag", "20"},
                               {"Item_id", "0"},
                               {"title", ""},
                               {"url", ""}});
        }
        serveBanners(banners);
        server.on(
            "GET", "/banner-1.png",
            FakeReply::text(bannerPicture(QColor(0xFA6F2C), QColor(0xC2410C))).withHeader("Content-Type", "image/png"));
        server.on(
            "GET", "/banner-2.png",
            FakeReply::text(bannerPicture(QColor(0x336D93), QColor(0x56B9F9))).withHeader("Content-Type", "image/png"));
    }
    // After the pictures have come and the page has settled.
    void capture(const QString& name)
    {
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
        captureWindow(name);
    }

    // Each tab in turn: a selected tab as the home screen shows it, a pushed
    // page over it.
    void captureEachTab(const QString& mode)
    {
        const DefaultHomeScreen* home = window()->findChild<DefaultHomeScreen*>();
        ASSERT_TRUE(home);
        for (const BottomNavItem& item : home->tabs().bottomNavTitles) {
            auto* button = window()->findChild<QToolButton*>(item.label);
            ASSERT_TRUE(button) << item.label.toStdString();
            button->click();
            capture(QStringLiteral("home_") + mode + u'_' + item.label.toLower().replace(u' ', u'_'));
            if (m_navigator->routes().size() > 1)
                m_navigator->pop();
        }
    }
};

TEST_F(HomeScreenshots, EachTabSignedIn)
{
    start(new Home);
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChildren<SliderCard*>().size() == 2; }));
    capture(QStringLiteral("dashboard"));
    captureEachTab(QStringLiteral("signed_in"));
}

TEST_F(HomeScreenshots, EachTabInReviewMode)
{
    fixture::flavor().testMode = true;
    start(new Home);
    ASSERT_TRUE(shows(QStringLiteral("Hello, Asha")));
    captureEachTab(QStringLiteral("review"));
}

} // namespace
