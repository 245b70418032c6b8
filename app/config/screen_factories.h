#pragma once

#include "app/config/screen_id.h"
#include "app/config/screen_request.h"

#include <functional>
#include <map>
#include <utility>

class QWidget;

// Makes the screens the flavor's tables name. Records and tables stay free of
// widgets: they hold ScreenSpecs, and widget code registers here, once at
// start, one factory per screen id.
class ScreenFactories final {
public:
    // Makes a new parentless screen from the ScreenRequest's arguments.
    using Factory = std::function<QWidget*(const ScreenRequest& spec)>;

    ScreenFactories() = default;
    ScreenFactories(const ScreenFactories&) = delete;
    ScreenFactories& operator=(const ScreenFactories&) = delete;

    // The registry the app opens its tables' screens through; it lives as long
    // as the process.
    [[nodiscard]] static ScreenFactories& shared();

    // Replaces what makes `id`, so a real screen can take over from a stand-in.
    void add(ScreenId id, Factory factory);

    // Every factory registered now, and putting such a set back: for stand-ins
    // that replace the registered screens for a while.
    [[nodiscard]] std::map<ScreenId, Factory> factories() const { return m_factories; }
    void restore(std::map<ScreenId, Factory> factories) { m_factories = std::move(factories); }

    // A new parentless screen made from `spec`. Throws std::logic_error when
    // no factory makes its screen: a table names a screen nobody registered.
    [[nodiscard]] QWidget* make(const ScreenRequest& spec) const;

private:
    std::map<ScreenId, Factory> m_factories;
};
