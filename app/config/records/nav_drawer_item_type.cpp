/*
 * Expands the shared kind list into one table of names, with its rows in the enum's order, and
 * answers all three conversions from that table.
 */
#include "app/config/records/nav_drawer_item_type.h"

#include "app/config/records/wire_names.h"

namespace {

constexpr std::array kDrawerItemNames = {
#define LINDMAR_NAV_DRAWER_ITEM_TYPE_NAMES(name, wireName) WireNames{#name, wireName},
    LINDMAR_NAV_DRAWER_ITEM_TYPES(LINDMAR_NAV_DRAWER_ITEM_TYPE_NAMES)
#undef LINDMAR_NAV_DRAWER_ITEM_TYPE_NAMES
};

} // namespace

QString wireName(NavDrawerItemType type)
{
    return QLatin1StringView(wireNamesOf(kDrawerItemNames, type).wireText);
}

NavDrawerItemType navDrawerItemTypeFromString(QStringView name)
{
    // A name that matches no row, such as "live_test" in lower case, becomes `none`, the same
    // answer "NONE" itself gives.
    return findWireText<NavDrawerItemType>(kDrawerItemNames, name).value_or(NavDrawerItemType::none);
}

QString toString(NavDrawerItemType type)
{
    return QStringLiteral("NavDrawerItemType.") + QLatin1StringView(wireNamesOf(kDrawerItemNames, type).name);
}
