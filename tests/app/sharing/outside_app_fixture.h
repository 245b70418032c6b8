#pragma once

#include "app/config/flavor_config.h"
#include "platform/os/url_opener.h"
#include "tests/app/config/lindmar_config_fixture.h"
#include "tests/support/fake_clock.h"
#include "tests/toolkit/runtime/app_window.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/page_route.h"
#include "toolkit/overlay/messenger.h"

#include <QLabel>
#include <QList>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace fixture {

// An app showing one page, with a desktop that records what it is asked to
// open and answers `desktopOpens`. The flavor values the tests change are
// put back afterwards.
class OutsideAppTest : public ::testing::Test {
protected:
    OutsideAppTest()
        : m_config(fixture::lindmarConfig()),
          m_alias(m_config.alias),
          m_appId(m_config.appId),
          m_linkDomain(m_config.dynamicLinkDomain)
    {
        os::setUrlOpenerForTesting([this](const QUrl& url) {
            opened.append(url);
            return desktopOpens;
        });
        navigator().push(tk::pageRoute(new QLabel(QStringLiteral("Course"))));
    }

    ~OutsideAppTest() override
    {
        os::setUrlOpenerForTesting({});
        m_config.alias = m_alias;
        m_config.appId = m_appId;
        m_config.dynamicLinkDomain = m_linkDomain;
    }

    [[nodiscard]] FlavorConfig& config() const { return m_config; }
    [[nodiscard]] tk::Navigator& navigator() const { return app.navigator(); }
    [[nodiscard]] QWidget* page() const { return navigator().routes().front()->content(); }

    // The snack bar on screen, taken off it so the next one shows.
    [[nodiscard]] std::optional<QString> takeMessage() const
    {
        tk::Messenger& messenger = tk::Messenger::of(page());
        const std::optional<tk::SnackBar> bar = messenger.currentSnackBar();
        if (!bar)
            return std::nullopt;
        messenger.hideCurrentSnackBar();
        return bar->text;
    }

    // The addresses the desktop was asked to open, fully encoded, and
    // forgotten.
    [[nodiscard]] QStringList takeOpened()
    {
        QStringList encoded;
        for (const QUrl& url : opened)
            encoded.append(url.toString(QUrl::FullyEncoded));
        opened.clear();
        return encoded;
    }

    ts::FakeClock clock;
    ts::AppWindow app;
    QList<QUrl> opened;
    bool desktopOpens = true;

private:
    FlavorConfig& m_config;
    std::optional<QString> m_alias;
    std::optional<QString> m_appId;
    std::optional<QString> m_linkDomain;
};

} // namespace fixture
