#pragma once

#include "app/config/flavor_config.h"
#include "app/storage/shared_store.h"
#include "app/web/web_library.h"
#include "bench/players/app_root_window.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <stdexcept>

// What a web page benchmark starts from: the store in a folder of its own,
// the flavour's defaults and one HTML page served on loopback at `path`.
class ServedPageStage {
public:
    ServedPageStage(const QString& path, const QByteArray& html)
    {
        if (!m_folder.isValid())
            throw std::runtime_error("no temporary folder for the store");
        SharedStore::useFileForTesting(m_folder.filePath(QStringLiteral("preferences.sqlite")));
        (void)FlavorConfig::create({});
        ts::FakeReply page = ts::FakeReply::text(html);
        page.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        m_server.on("GET", path, page);
        m_address = m_server.url(path);
    }

    [[nodiscard]] const QUrl& address() const { return m_address; }
    [[nodiscard]] ts::FakeHttpServer& server() { return m_server; }

private:
    QTemporaryDir m_folder;
    ts::FakeHttpServer m_server;
    QUrl m_address;
};

// The two windows of a web page benchmark, shown: the app's, with its root
// and the web library loaded, and a bare one of `bareHeight` beside it.
class WebBenchWindows {
public:
    explicit WebBenchWindows(int bareHeight)
    {
        m_app.resize(640, 900);
        m_navigator = &showAppRoot(m_app);
        (void)webLibrary();
        m_bare.resize(640, bareHeight);
        m_bare.show();
    }

    [[nodiscard]] tk::Navigator& navigator() const { return *m_navigator; }
    [[nodiscard]] QWidget& bare() { return m_bare; }

private:
    QWidget m_app;
    QWidget m_bare;
    tk::Navigator* m_navigator = nullptr;
};

// A hosted player's page as the benchmarks serve it: one muted video element
// over the whole page, titled `title`.
inline QByteArray hostedVideoPage(const QByteArray& title)
{
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title +
           "</title></head><body style=\"margin:0;background:#000\"><video muted playsinline "
           "style=\"width:100%;height:100vh\"></video></body></html>";
}
