/*
 * Keeps a map from screen id to the function that builds that screen, and builds screens on
 * request. Registration through add has to come before make for the same id, since a lookup that
 * finds nothing throws. The shared registry is created on first use, and the app's registrations
 * and requests meet in that one object.
 */
#include "app/config/screen_factories.h"

#include <stdexcept>
#include <utility>

ScreenFactories& ScreenFactories::shared()
{
    // Built the first time control gets here, so code that registers during start-up doesn't
    // depend on the order in which globals are initialised. The language makes this first
    // construction happen once even if several threads arrive together.
    static ScreenFactories factories;
    // Returned by reference, and the class can't be copied, so callers have to bind the result to
    // a reference and work on the same map.
    return factories;
}

void ScreenFactories::add(ScreenId id, Factory factory)
{
    // A plain insert would keep the old factory when the id is already there; insert_or_assign
    // overwrites it, so the last registration wins.
    m_factories.insert_or_assign(id, std::move(factory));
}

QWidget* ScreenFactories::make(const ScreenRequest& spec) const
{
    // Uses find because this method is const and a missing id must stay missing; the map's
    // operator[] would add an empty factory for it.
    const auto found = m_factories.find(spec.id);
    if (found == m_factories.end()) {
        // The message carries the screen's name, for example "no factory makes the screen
        // ChatScreen", so the missing registration can be found from the error alone.
        throw std::logic_error("no factory makes the screen " + screenName(spec.id).toStdString());
    }
    // The whole request is handed on, so the factory can read its arguments as well as the id.
    // What the factory throws passes through to the caller, and the pointer is returned as the
    // factory gave it, without a null check.
    return found->second(spec);
}
