#include "app/screens/update_screen/update_screen.h"

#include "config/build_settings.h"
#include "tests/app/sharing/outside_app_fixture.h"
#include "tests/support/widget_lookup.h"

namespace {

class UpdateScreenTest : public fixture::OutsideAppTest {
protected:
    // Opens the screen as the forced-update check does: alone on the stack.
    UpdateScreen* open()
    {
        auto* screen = new UpdateScreen;
        (void)navigator().pushAndRemoveUntil(tk::pageRoute(screen), [](const tk::Route&) { return false; });
        QCoreApplication::processEvents();
        return screen;
    }

    [[nodiscard]] QWidget& window() const { return app.window(); }

    [[nodiscard]] const QPixmap logo(UpdateScreen* screen) const
    {
        const auto* label = screen->findChild<QLabel*>(QStringLiteral("updateScreenLogo"));
        return label ? label->pixmap() : QPixmap();
    }
};

TEST_F(UpdateScreenTest, AsksForTheUpdateAndOpensTheStoreOnEachPress)
{
    config().appId = QStringLiteral("1234567890");
    UpdateScreen* screen = open();

    EXPECT_TRUE(ts::showsText(&window(), QStringLiteral("Kindly update to the latest version from App Store")));
    for (int press = 0; press < 3; ++press)
        ASSERT_TRUE(ts::clickText(&window(), QStringLiteral("Update")));

    const QString store = QString::fromUtf8(settings::kAppStoreLinkPrefix) + QStringLiteral("1234567890");
    EXPECT_EQ(takeOpened(), QStringList(3, store));
    ASSERT_EQ(navigator().routes().size(), 1);
    EXPECT_EQ(navigator().currentRoute()->content(), screen);
    EXPECT_TRUE(ts::showsText(&window(), QStringLiteral("Update")));
}

TEST_F(UpdateScreenTest, TheLogoComesFromTheFlavorsPictureFolder)
{
    const QPixmap own = logo(open());
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(own.width(), 300);

    config().alias = QStringLiteral("elsewhere");
    EXPECT_TRUE(logo(open()).isNull()) << "no picture folder for that alias";
}

} // namespace
