#include "host/generated_plugin_registrant.h"
#include "toolkit/engine/engine.h"
#include "toolkit/engine/platform_view_registry.h"

#include <gtest/gtest.h>

namespace {

TEST(PluginRegistrantTest, RegistersTheNativeVideoView)
{
    tk::Engine engine;
    registerGeneratedPlugins(engine);
    EXPECT_TRUE(engine.platformViews().hasFactory(QStringLiteral("VelvoView")));
}

} // namespace
