#pragma once

#include "app/models/configuration/configured_tab.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <vector>

// What the configuration says of one tab.
template<typename Kind>
struct TabSetting final {
    Kind kind;
    bool shown;
    QString title;
    // None when the configuration gives no usable position.
    std::optional<qint64> position;
};

// The shown tabs by position, ascending. Tabs without a position come after
// all others, and tabs of equal standing keep the order they were given in.
template<typename Kind>
[[nodiscard]] QList<ConfiguredTab<Kind>> shownTabsInOrder(std::vector<TabSetting<Kind>> settings)
{
    std::erase_if(settings, [](const TabSetting<Kind>& setting) { return !setting.shown; });
    std::stable_sort(settings.begin(), settings.end(), [](const TabSetting<Kind>& a, const TabSetting<Kind>& b) {
        if (!a.position || !b.position) {
            return a.position.has_value() && !b.position.has_value();
        }
        return *a.position < *b.position;
    });
    QList<ConfiguredTab<Kind>> tabs;
    tabs.reserve(qsizetype(settings.size()));
    for (TabSetting<Kind>& setting : settings) {
        tabs.push_back({setting.kind, std::move(setting.title)});
    }
    return tabs;
}
