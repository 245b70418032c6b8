// App as the host runs it: Qt WebEngine is not in the process until the
// first web view is asked for, and then loads without complaining about how
// the application was set up (the tests' main sets it up as the host's does).

#include "app/web/web_library.h"
#include "tests/support/wait.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QFile>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

bool webEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

QStringList g_webLibraryMessages;

void recordWebLibraryMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_webLibraryMessages.append(message);
}

TEST(WebLibraryTest, WebEngineLoadsWithTheFirstWebViewAndWithoutSetUpWarnings)
{
    ASSERT_FALSE(webEngineMapped()) << "Qt WebEngine is loaded before any web view was asked for";
    EXPECT_FALSE(isWebLibraryLoaded());
    clearWebProfileData();
    EXPECT_FALSE(webEngineMapped()) << "forgetting nothing needs no web engine";

    ts::FakeHttpServer server;
    ts::FakeReply page;
    page.headers.emplaceBack("Content-Type", "text/html; charset=utf-8");
    page.body = "<!doctype html><title>Loaded</title>";
    server.on("GET", "/page", page);

    const QtMessageHandler previous = qInstallMessageHandler(recordWebLibraryMessage);
    bool loading = false;
    int loads = 0;
    std::unique_ptr<QWidget> view(webLibrary().makePageView({
        .address = server.url(QStringLiteral("/page")),
        .openOutside = [](const QUrl&) { return false; },
        .loadingChanged =
            [&](bool on) {
                loading = on;
                loads += on ? 1 : 0;
            },
    }));
    view->resize(400, 300);
    view->show();
    const bool loaded = ts::waitFor([&] { return loads > 0 && !loading; }, std::chrono::seconds(60));
    qInstallMessageHandler(previous);

    EXPECT_TRUE(loaded);
    EXPECT_TRUE(isWebLibraryLoaded());
    EXPECT_TRUE(webEngineMapped());
    for (const QString& message : g_webLibraryMessages) {
        EXPECT_FALSE(message.contains(QStringLiteral("AA_ShareOpenGLContexts"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("OpenGL context creation failed"))) << message.toStdString();
    }
}

} // namespace
