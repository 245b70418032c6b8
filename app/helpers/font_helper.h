#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <utility>
#include <vector>

// Web fonts named by question HTML, fetched and registered with the UI's font
// database so the plain renderer draws them. A family is fetched at most once
// per process once registered; a failed one is tried again when a fragment
// names it next. Only https addresses (plain http only to a loopback
// address) of at most kMaxFontBytes are fetched, and bytes that are no font
// are refused by the font database. Failures only reach the debug log. UI
// thread only.
class FontHelper final {
public:
    FontHelper() = delete;

    static constexpr qint64 kMaxFontBytes = 4 * 1024 * 1024;

    // Family and source address ("" when none is known), in the order found.
    using FontLinks = std::vector<std::pair<QString, QString>>;

    // The families the fragment names with their addresses: the character
    // references decoded; @font-face rules of its style blocks first, then
    // the style blocks' other family declarations (given the first font
    // address in the fragment), then inline styles' families (no address).
    // The first address found for a family wins.
    [[nodiscard]] static FontLinks extractFontLinksAndFamilies(const QString& fragment);

    // Loads the fragment's families one after another; a family without an
    // address is skipped, as there is nothing to fetch. Never throws.
    static QCoro::Task<> loadFontsFromHtml(QString fragment);

    // Fetches `address` and registers its font; the CSS name `family` then
    // draws in it. Completes when registered or failed. Never throws.
    static QCoro::Task<> loadFont(QString family, QString address);

    // Whether `family` has been registered in this process.
    [[nodiscard]] static bool isLoaded(const QString& family);
};
