#include "tests/app/config/lindmar_config_fixture.h"

#include "app/config/lindmar_flavor_config.h"

#include <QStringList>

namespace fixture {

FlavorConfig& lindmarConfig()
{
    static FlavorConfig& config = []() -> FlavorConfig& {
        qputenv("LINDMAR_API_ROOT", kApiRoot.toUtf8());
        qputenv("LINDMAR_DATABASE_ROOT", kDatabaseRoot.toUtf8());
        qputenv("LINDMAR_IDENTITY_TOOLKIT_ROOT", kIdentityToolkitRoot.toUtf8());
        qputenv("LINDMAR_SECURE_TOKEN_ROOT", kSecureTokenRoot.toUtf8());
        const auto placement = [](QList<NavDrawerItem> flavorItems) {
            flavorItems.prepend({.title = kSharedFirstItem});
            flavorItems.append({.title = kSharedLastItem});
            return flavorItems;
        };
        return buildLindmarFlavorConfig(placement, CourseTabOrdering());
    }();
    return config;
}

} // namespace fixture

void PrintTo(const ScreenRequest& spec, std::ostream* out)
{
    QStringList arguments;
    for (const QVariant& argument : spec.arguments) {
        arguments << (argument.isValid() ? argument.toString() : QStringLiteral("<default>"));
    }
    *out << qPrintable(screenName(spec.id) + u'(' + arguments.join(QStringLiteral(", ")) + u')');
}
