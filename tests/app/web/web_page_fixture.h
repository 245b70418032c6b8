#pragma once

#include "app/config/lindmar_flavor_config.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "platform/os/url_opener.h"
#include "tests/support/qt_printers.h"
#include "tests/support/wait.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QDir>
#include <QList>
#include <QPixmap>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <chrono>

namespace webtest {

// Qt WebEngine's first page takes a while on a loaded machine.
inline constexpr std::chrono::milliseconds kPageTimeout{60000};

inline ts::FakeReply html(QByteArray page, int status = 200)
{
    ts::FakeReply reply;
    reply.status = status;
    reply.headers.emplaceBack("Content-Type", "text/html; charset=utf-8");
    reply.body = std::move(page);
    return reply;
}

// In-app web pages on a window's navigator, served by a loopback server;
// what the pages hand to the desktop is recorded instead of opened.
class WebPageTest : public ::testing::Test {
protected:
    WebPageTest()
    {
        // Chromium reads its switches once, when the first page is made:
        // stand-in camera and microphone, so a granted capture succeeds.
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--use-fake-device-for-media-stream");
        (void)buildLindmarFlavorConfig([](QList<NavDrawerItem> items) { return items; }, {});
        os::setUrlOpenerForTesting([this](const QUrl& url) {
            openedOutside.append(url);
            return true;
        });
    }

    ~WebPageTest() override { os::setUrlOpenerForTesting({}); }

    // Pushes the page; its web view exists and has started loading.
    MyWebView* open(MyWebView::Properties properties)
    {
        auto* screen = new MyWebView(std::move(properties));
        (void)app.navigator().push(tk::pageRoute(screen));
        EXPECT_NE(screen->webView(), nullptr);
        return screen;
    }

    [[nodiscard]] static QWebEngineView* viewOf(MyWebView* screen)
    {
        return qobject_cast<QWebEngineView*>(screen->webView());
    }
    [[nodiscard]] static QWebEnginePage* pageOf(MyWebView* screen) { return viewOf(screen)->page(); }

    // Waits until the page's title is `title`.
    [[nodiscard]] static bool waitForTitle(MyWebView* screen, const QString& title)
    {
        return ts::waitFor([&] { return pageOf(screen)->title() == title; }, kPageTimeout);
    }

    // The window as painted, saved as `name`.png into the folder named by
    // LINDMAR_SCREENSHOT_DIR; without it only painted.
    void capture(const QString& name)
    {
        // Let the last layout and paint land.
        (void)ts::waitFor([] { return false; }, std::chrono::milliseconds(300));
        const QPixmap picture = app.window().grab();
        EXPECT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("LINDMAR_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        }
    }

    ts::FakeHttpServer server;
    ts::AppWindow app{QSize(800, 600)};
    QList<QUrl> openedOutside;
};

} // namespace webtest
