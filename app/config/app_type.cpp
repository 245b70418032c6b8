/*
 * Gives an app kind's text form, such as "AppType.quorvel".
 */
#include "app/config/app_type.h"

QString toString(AppType type)
{
    switch (type) {
    case AppType::quorvel:
        return QStringLiteral("AppType.quorvel");
    }
    Q_UNREACHABLE();
    return {};
}
