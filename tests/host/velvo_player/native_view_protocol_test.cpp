// App and Lindmar on one channel: App's view part places the real native
// view, and App's controls drive it.

#include "app/velvo_player/velvo_controls.h"
#include "app/velvo_player/velvo_view.h"
#include "host/velvo_player/velvo_plugin.h"
#include "tests/platform/player/player_fixture.h"
#include "tests/support/run_task.h"
#include "toolkit/engine/engine.h"
#include "toolkit/engine/missing_plugin_exception.h"

#include <memory>
#include <optional>

namespace {

class NativeViewProtocolTest : public ts::PlayerTest {
protected:
    tk::Engine m_engine;
};

TEST_F(NativeViewProtocolTest, AppDrivesTheNewestNativeViewUntilItIsGone)
{
    // No native view yet in this process: nobody answers the channel.
    EXPECT_THROW(ts::runTask(VelvoControls::seekToTimestamp(5.0)), tk::MissingPluginException);
    EXPECT_EQ(ts::runTask(VelvoControls::getCurrentPlaybackTime()), std::nullopt);

    VelvoPlugin::registerWith(m_engine.registrarForPlugin(QStringLiteral("VelvoPlugin")));
    std::optional<qint64> createdId;
    auto view = std::make_unique<VelvoView>(
        VelvoConfig{clipPath(), true, QStringLiteral("Algebra"), QStringLiteral("9876543210"), QString()},
        [&createdId](qint64 id) { createdId = id; });
    view->resize(480, 270);
    view->show();
    ASSERT_TRUE(createdId);

    ASSERT_TRUE(ts::waitFor([] { return ts::runTask(VelvoControls::getCurrentPlaybackTime()).value_or(0) > 0; }));
    EXPECT_TRUE(ts::runTask(VelvoControls::seekToTimestamp(30.0)));
    const std::optional<double> position = ts::runTask(VelvoControls::getCurrentPlaybackTime());
    ASSERT_TRUE(position);
    EXPECT_NEAR(*position, 30.0, 0.5);

    view.reset();
    EXPECT_EQ(ts::runTask(VelvoControls::getCurrentPlaybackTime()), std::nullopt);
    EXPECT_FALSE(ts::runTask(VelvoControls::seekToTimestamp(5.0)));
}

} // namespace
