// The native video view on a real display: OpenGL video with its watermark
// and seek buttons. Written to the folder named by LINDMAR_SCREENSHOT_DIR;
// without it the test only checks what was drawn.

#include "host/velvo_player/velvo_platform_view.h"
#include "host/velvo_player/velvo_plugin.h"
#include "platform/player/player_view.h"
#include "tests/platform/player/player_fixture.h"
#include "tests/support/wait.h"
#include "toolkit/engine/binary_messenger.h"
#include "toolkit/engine/platform_view_registry.h"
#include "toolkit/engine/plugin_registry.h"
#include "toolkit/engine/standard_message_codec.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using tk::EncodableMap;

class VelvoViewScreenshot : public ts::PlayerTest {
protected:
    void SetUp() override
    {
        ts::PlayerTest::SetUp();
        player::globalPlayerOptions().videoOutput = player::VideoOutput::view;
    }
};

TEST_F(VelvoViewScreenshot, PlaysWithWatermarkAndSeekButtons)
{
    tk::BinaryMessenger messenger;
    tk::PlatformViewRegistry views;
    tk::PluginRegistrar registrar(QStringLiteral("VelvoPlugin"), messenger, views);
    VelvoPlugin::registerWith(registrar);

    QWidget window;
    window.resize(640, 400);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto created = views.createView(QString::fromLatin1(VelvoPlugin::kViewType),
                                          EncodableMap{{"videoUrl", clipPath()},
                                                       {"isDownloaded", "1"},
                                                       {"title", "Algebra"},
                                                       {"watermark", "9876543210"},
                                                       {"delay", "0.3"},
                                                       {"referer", ""}},
                                          tk::StandardMessageCodec::instance(), &window);
    ASSERT_TRUE(created);
    auto* view = qobject_cast<VelvoPlatformView*>(created->widget);
    ASSERT_NE(view, nullptr);
    layout->addWidget(view);
    QSignalSpy firstFrame(view->playerView(), &player::PlayerView::firstFrameShown);
    window.show();

    ASSERT_TRUE(ts::waitFor([&] { return !firstFrame.isEmpty(); }, std::chrono::seconds(15)));
    QLabel* watermark = view->playerView()->watermarkLabel();
    ASSERT_TRUE(ts::waitFor([&] { return watermark->pos() != QPoint(0, 0); }));
    ts::waitFor([] { return false; }, std::chrono::milliseconds(500));

    const QImage picture = window.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // The test pattern's colour bars fill the middle of the view.
    const QColor middle = picture.pixelColor(picture.width() / 2, picture.height() / 3);
    EXPECT_GT(middle.red() + middle.green() + middle.blue(), 60) << middle.name().toStdString();
    EXPECT_TRUE(view->playerView()->backwardButton()->isVisible());
    EXPECT_TRUE(view->playerView()->forwardButton()->isVisible());
    EXPECT_TRUE(watermark->isVisible());

    const QString folder = qEnvironmentVariable("LINDMAR_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        EXPECT_TRUE(picture.save(QDir(folder).filePath(QStringLiteral("velvo_view.png"))));
    }
}

} // namespace
