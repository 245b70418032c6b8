#pragma once

#include "app/helpers/url_origin.h"

#include <QByteArray>
#include <QUrl>
#include <QWebEnginePage>

#include <optional>

// The in-app web page's rules, kept apart from the page so they read as a
// table: which navigations stay in the page and which permissions it gets.

// The Referer `referrer` may carry on a load of `target`. The web engine
// cancels a load whose Referer its default policy (strict origin when cross
// origin) would not have sent, so it goes whole to its own origin, as its
// origin alone to another, and not at all from https to plain http or when
// it is no web address.
[[nodiscard]] std::optional<QByteArray> refererFor(const QUrl& referrer, const QUrl& target);

enum class NavigationDecision {
    // The page goes there itself.
    load,
    // The address goes to the desktop's URL opener and the page stays put.
    openOutside,
};

// Web addresses (http and https, in any case) and a navigation without an
// address load in the page; every other scheme goes outside.
[[nodiscard]] NavigationDecision decideNavigation(const QUrl& target);

// Only microphone and camera capture, and only for the origin the app
// opened (`openedAddress`'s), asking while a page of that origin is shown in
// the main frame (`shownPage`): a site the user reached by a link, a frame of
// another site, desktop capture, location, notifications and pointer lock
// are refused.
[[nodiscard]] bool grantsFeature(const QUrl& openedAddress, const QUrl& shownPage, const QUrl& requestingOrigin,
                                 QWebEnginePage::Feature feature);
