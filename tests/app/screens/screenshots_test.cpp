// Pictures of the splash, a message dialog and a bottom sheet as they are
// painted on a real display, for a person to look at. Written to the folder
// named by LINDMAR_SCREENSHOT_DIR; without it the test only paints.

#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "tests/app/screens/app_root_fixture.h"
#include "toolkit/async/detach.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>

namespace {

class Screenshots : public fixture::AppRootTest {
protected:
    void capture(const QString& name)
    {
        QCoreApplication::processEvents();
        const QPixmap picture = window()->grab();
        EXPECT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("LINDMAR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }
};

TEST_F(Screenshots, SplashDialogAndBottomSheet)
{
    start();
    ASSERT_TRUE(ts::waitFor([&] { return window()->findChild<Splash*>() && window()->isVisible(); }));
    ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
    capture(QStringLiteral("splash"));

    QWidget* splash = window()->findChild<Splash*>();
    tk::detach(UIHelper::showDialogMessage(splash, QStringLiteral("Your answers have been saved")));
    ASSERT_TRUE(shows(QStringLiteral("Your answers have been saved")));
    capture(QStringLiteral("dialog"));
    m_navigator->pop();

    (void)BottomSheetHelper().showCustomBottomSheet(splash, false, [] {
        auto* label = new QLabel(QStringLiteral("Choose your language"));
        label->setMinimumHeight(160);
        label->setAlignment(Qt::AlignCenter);
        return label;
    });
    ASSERT_TRUE(shows(QStringLiteral("Choose your language")));
    capture(QStringLiteral("bottom_sheet"));
}

} // namespace
