/*
 * Checks that registering the plugins gives an engine the native video view's factory without
 * loading libmpv, and that creating the first view loads it. Each test has its own engine, but the
 * library check looks at the whole process.
 */
#include "host/generated_plugin_registrant.h"
#include "toolkit/engine/encodable_map.h"
#include "toolkit/engine/encodable_value.h"
#include "toolkit/engine/engine.h"
#include "toolkit/engine/platform_view_registry.h"
#include "toolkit/engine/standard_message_codec.h"

#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Whether libmpv is mapped into this process.
bool playerLoaded()
{
    // The kernel lists each mapped file here by path, so a loaded library shows by its name.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libmpv");
}

TEST(PluginRegistrantTest, RegistersTheNativeVideoView)
{
    tk::Engine engine;
    registerGeneratedPlugins(engine);
    EXPECT_TRUE(engine.platformViews().hasFactory(QStringLiteral("VelvoView")));
}

TEST(PluginRegistrantTest, ThePlayerLoadsWhenTheFirstVideoViewIsMade)
{
    tk::Engine engine;
    registerGeneratedPlugins(engine);
    // Holds only if nothing earlier in this process made a view; the test above merely looks up
    // the factory.
    ASSERT_FALSE(playerLoaded()) << "the host loads the player before the first frame";

    QWidget parent;
    const std::optional<tk::CreatedView> view =
        engine.platformViews().createView(QStringLiteral("VelvoView"), tk::EncodableValue(tk::EncodableMap{}),
                                          tk::StandardMessageCodec::instance(), &parent);
    ASSERT_TRUE(view.has_value());
    EXPECT_STREQ(view->widget->metaObject()->className(), "VelvoPlatformView");
    EXPECT_TRUE(playerLoaded());
}

} // namespace
