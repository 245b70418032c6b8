#include "host/velvo_player/velvo_platform_view.h"
#include "host/velvo_player/velvo_plugin.h"
#include "platform/player/player_view.h"

#include "tests/platform/player/player_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_task.h"
#include "toolkit/engine/binary_messenger.h"
#include "toolkit/engine/missing_plugin_exception.h"
#include "toolkit/engine/platform_exception.h"
#include "toolkit/engine/platform_view_registry.h"
#include "toolkit/engine/plugin_registry.h"
#include "toolkit/engine/standard_message_codec.h"
#include "tools/loopback-http/fake_http_server.h"
#include <QLabel>

#include <QPointer>

#include <memory>

namespace {

using tk::EncodableMap;
using tk::EncodableValue;
using namespace std::chrono_literals;

// Lindmar's side of the native video view, set up as the host does: the
// plugin registered on a registrar, views made by type through the registry,
// calls sent on the channel.
class VelvoPlatformViewTest : public ts::PlayerTest {
protected:
    void SetUp() override
    {
        ts::PlayerTest::SetUp();
        VelvoPlugin::registerWith(m_registrar);
    }

    // A view made by the factory, placed in the test's window.
    VelvoPlatformView* createView(const EncodableValue& arguments)
    {
        const auto created = m_views.createView(QString::fromLatin1(VelvoPlugin::kViewType), arguments,
                                                tk::StandardMessageCodec::instance(), &m_window);
        auto* view = created ? qobject_cast<VelvoPlatformView*>(created->widget) : nullptr;
        EXPECT_NE(view, nullptr);
        return view;
    }

    VelvoPlatformView* createPlayingView()
    {
        VelvoPlatformView* view = createView(EncodableMap{{"videoUrl", clipPath()}, {"isDownloaded", "1"}});
        EXPECT_TRUE(ts::waitFor([&] { return call("getPlayerState") == EncodableValue("playing"); }));
        return view;
    }

    EncodableValue call(const QString& method, EncodableValue arguments = {})
    {
        return ts::runTask(m_channel.invokeMethod(method, std::move(arguments)));
    }

    // The error code a call answers with, or "" when it succeeds.
    QString errorOf(const QString& method, EncodableValue arguments = {})
    {
        try {
            call(method, std::move(arguments));
        } catch (const tk::PlatformException& error) {
            return error.code();
        }
        return {};
    }

    tk::BinaryMessenger m_messenger;
    tk::PlatformViewRegistry m_views;
    tk::PluginRegistrar m_registrar{QStringLiteral("VelvoPlugin"), m_messenger, m_views};
    tk::MethodChannel m_channel{QString::fromLatin1(VelvoPlatformView::kChannelName), m_messenger};
    QWidget m_window;
};

TEST_F(VelvoPlatformViewTest, ReadsTheCreationMapStrictly)
{
    const struct {
        EncodableValue arguments;
        bool downloaded;
        double delay;
    } cases[] = {
        {EncodableMap{{"isDownloaded", "1"}, {"delay", "3.5"}}, true, 3.5},
        {EncodableMap{{"isDownloaded", "true"}, {"delay", " 3.5"}}, false, 2.0},
        {EncodableMap{{"isDownloaded", "0"}, {"delay", "3.5s"}}, false, 2.0},
        {EncodableMap{{"isDownloaded", 1}, {"delay", 3.5}}, false, 2.0},
        {EncodableMap{{"delay", "2.5"}}, false, 2.5},
        {EncodableMap{{"delay", "nan"}}, false, 2.0},
        {EncodableValue("not a map"), false, 2.0},
    };
    for (const auto& [arguments, downloaded, delay] : cases) {
        const std::unique_ptr<VelvoPlatformView> view(createView(arguments));
        EXPECT_EQ(view->isDownloaded(), downloaded) << ::testing::PrintToString(arguments);
        EXPECT_EQ(view->delay(), delay) << ::testing::PrintToString(arguments);
        EXPECT_FALSE(view->videoUrl());
        EXPECT_EQ(view->referer(), QString());
    }

    const std::unique_ptr<VelvoPlatformView> view(createView(EncodableMap{
        {"videoUrl", 5}, {"title", "Algebra"}, {"watermark", "9876543210"}, {"referer", "https://school.example/"}}));
    EXPECT_FALSE(view->videoUrl());
    EXPECT_EQ(view->name(), QStringLiteral("Algebra"));
    EXPECT_EQ(view->watermarkText(), QStringLiteral("9876543210"));
    EXPECT_EQ(view->referer(), QStringLiteral("https://school.example/"));
    EXPECT_EQ(view->playerView()->watermarkLabel()->text(), QStringLiteral("9876543210"));
}

TEST_F(VelvoPlatformViewTest, AnswersEveryMethodWhilePlaying)
{
    const std::unique_ptr<VelvoPlatformView> view(createPlayingView());
    EXPECT_NEAR(call("getVideoDuration").asDouble() ? *call("getVideoDuration").asDouble() : 0, 100.0, 0.5);
    EXPECT_NE(call("getCurrentPlaybackTime").asDouble(), nullptr);

    EXPECT_EQ(call("pause"), EncodableValue(true));
    EXPECT_TRUE(ts::waitFor([&] { return call("getPlayerState") == EncodableValue("paused"); }));
    EXPECT_EQ(call("seekToTimestamp", EncodableMap{{"timestamp", 50.0}}), EncodableValue(true));
    EXPECT_NEAR(*call("getCurrentPlaybackTime").asDouble(), 50.0, 0.3);
    EXPECT_EQ(call("seekToTimestamp", EncodableMap{{"timestamp", 20}}), EncodableValue(true));
    EXPECT_NEAR(*call("getCurrentPlaybackTime").asDouble(), 20.0, 0.3);
    EXPECT_EQ(call("play"), EncodableValue(true));
    EXPECT_TRUE(ts::waitFor([&] { return call("getPlayerState") == EncodableValue("playing"); }));

    for (const EncodableValue& bad :
         {EncodableValue(), EncodableValue(EncodableMap{{"timestamp", "12"}}),
          EncodableValue(EncodableMap{{"at", 12.0}}), EncodableValue(EncodableMap{{1, 2.0}, {"timestamp", 12.0}})})
        EXPECT_EQ(errorOf("seekToTimestamp", bad), QStringLiteral("INVALID_ARGS")) << ::testing::PrintToString(bad);
    EXPECT_THROW(call("rewind"), tk::MissingPluginException);
}

TEST_F(VelvoPlatformViewTest, TearsDownOnceAndAnswersWithoutAPlayerAfterwards)
{
    const std::unique_ptr<VelvoPlatformView> view(createPlayingView());
    const QPointer<player::PlayerView> playerView = view->playerView();
    const EncodableValue position = call("disposeAndGetTime");
    ASSERT_NE(position.asDouble(), nullptr);
    EXPECT_GE(*position.asDouble(), 0.0);
    EXPECT_TRUE(view->isTornDown());
    EXPECT_EQ(view->playerView(), nullptr);
    EXPECT_TRUE(ts::waitFor([&] { return playerView.isNull(); }));

    EXPECT_EQ(call("dispose"), EncodableValue(true));
    EXPECT_EQ(call("dispose"), EncodableValue(true));
    EXPECT_EQ(call("pause"), EncodableValue(true));
    EXPECT_EQ(call("disposeAndGetTime"), EncodableValue(-1.0));
    for (const char* method : {"play", "getCurrentPlaybackTime", "getVideoDuration", "getPlayerState", "rewind"})
        EXPECT_EQ(errorOf(QString::fromUtf8(method)), QStringLiteral("NO_PLAYER")) << method;
    EXPECT_EQ(errorOf("seekToTimestamp"), QStringLiteral("NO_PLAYER"));
}

TEST_F(VelvoPlatformViewTest, RemovalFromItsParentEndsThePlayerForGood)
{
    const std::unique_ptr<VelvoPlatformView> view(createPlayingView());
    view->setParent(nullptr);
    EXPECT_TRUE(view->isTornDown());
    view->setParent(&m_window);
    EXPECT_EQ(errorOf("getPlayerState"), QStringLiteral("NO_PLAYER"));
}

TEST_F(VelvoPlatformViewTest, TheNewestViewAnswersAndAGoneOneIsDeallocated)
{
    const std::unique_ptr<VelvoPlatformView> first(createPlayingView());
    ASSERT_EQ(call("seekToTimestamp", EncodableMap{{"timestamp", 60.0}}), EncodableValue(true));
    call("pause");

    auto second = std::unique_ptr<VelvoPlatformView>(createPlayingView());
    EXPECT_LT(*call("getCurrentPlaybackTime").asDouble(), 30.0);
    second.reset();
    EXPECT_EQ(errorOf("getCurrentPlaybackTime"), QStringLiteral("DEALLOCATED"));
    EXPECT_EQ(errorOf("dispose"), QStringLiteral("DEALLOCATED"));
    EXPECT_NE(first->playerView()->player(), nullptr);
}

TEST_F(VelvoPlatformViewTest, StaysEmptyWithoutAPlayableUrl)
{
    QTemporaryDir outside;
    const EncodableValue cases[] = {
        EncodableMap{},
        EncodableMap{{"videoUrl", "not a url"}},
        EncodableMap{{"videoUrl", "ftp://cdn.example/a.mp4"}},
        EncodableMap{{"videoUrl", outside.filePath(QStringLiteral("a.mp4"))}, {"isDownloaded", "1"}},
    };
    for (const EncodableValue& arguments : cases) {
        const std::unique_ptr<VelvoPlatformView> view(createView(arguments));
        EXPECT_EQ(view->playerView()->player(), nullptr) << ::testing::PrintToString(arguments);
        EXPECT_EQ(errorOf("getPlayerState"), QStringLiteral("NO_PLAYER"));
        EXPECT_EQ(call("pause"), EncodableValue(true));
    }
}

TEST_F(VelvoPlatformViewTest, APlayerThatHasNotStartedIsInAnUnknownState)
{
    ts::FakeHttpServer server;
    server.on("GET", QStringLiteral("/slow.m3u8"), ts::FakeReply::noAnswer());
    const std::unique_ptr<VelvoPlatformView> view(
        createView(EncodableMap{{"videoUrl", server.url(QStringLiteral("/slow.m3u8")).toString()}}));
    ASSERT_TRUE(ts::waitFor([&] { return server.requestCount() >= 1; }));
    EXPECT_EQ(call("getPlayerState"), EncodableValue("unknown"));
}

} // namespace
