// Pictures of the update screen as it is painted on a real display, for a
// person to look at, in a phone-sized and a desktop-sized window. Written to
// the folder named by LINDMAR_SCREENSHOT_DIR; without it the test only
// paints.

#include "app/screens/update_screen/update_screen.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/support/wait.h"
#include "tests/support/widget_lookup.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"

#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(UpdateScreenScreenshots, PhoneAndDesktopWindows)
{
    (void)fixture::lindmarConfig();
    const std::pair<const char*, QSize> windows[] = {{"update_screen_phone", {400, 800}},
                                                     {"update_screen_desktop", {1280, 800}}};
    for (const auto& [name, size] : windows) {
        ts::AppWindow app(size);
        (void)app.navigator().push(tk::pageRoute(new UpdateScreen));
        ASSERT_TRUE(ts::waitFor([&] { return ts::showsText(&app.window(), QStringLiteral("Update")); }));
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));

        const QPixmap picture = app.window().grab();
        ASSERT_FALSE(picture.isNull()) << name;
        const QString folder = qEnvironmentVariable("LINDMAR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
        }
    }
}

} // namespace
